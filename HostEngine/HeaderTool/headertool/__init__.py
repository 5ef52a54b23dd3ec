"""The host header tool's stages, one module each.

- source: comments, preprocessor lines and tokens of one header;
- specifiers: the specifier words the tool accepts and the flags they set (new specifiers go here);
- model: the declarations found in headers, and the checks across one module's headers;
- declarators: reading types, parameters and specifier lists out of runs of tokens;
- parser: reading one header's declarations into the model;
- generator: writing <Base>.generated.h, <Base>.gen.cpp and <Module>.init.gen.cpp from the model.
"""
