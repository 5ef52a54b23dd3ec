#!/usr/bin/env python3
"""Host header tool.

Reads the reflected headers of one module (UCLASS, USTRUCT, UENUM, UPROPERTY, UFUNCTION and
DECLARE_DYNAMIC_* declarations) and writes, for every listed header <Base>.h, <Base>.generated.h and
<Base>.gen.cpp, plus <Module>.init.gen.cpp that registers the module's script package.

The tool only understands the declaration forms it was written for. Anything else stops the run with
"<file>:<line>: error: <reason>" and exit code 1 before any file is written, so a build never compiles
output that silently misses a declaration.

Type layout, offsets and most type classification are left to the C++ compiler: the generated code asks
for decltype/offsetof of each member and lets templates in UObject/GeneratedCppIncludes.h pick the
property class. The tool itself resolves only what the compiler cannot: names of classes behind
pointers (which may be forward declarations), bitfields, and the shape of functions.
"""

import argparse
import os
import re
import sys


class ToolError(Exception):
	def __init__(self, path, line, reason):
		super().__init__(reason)
		self.path = path
		self.line = line
		self.reason = reason


# ---------------------------------------------------------------------------------------------------------------
# Source preparation: comments, preprocessor lines and tokens
# ---------------------------------------------------------------------------------------------------------------

class Token:
	__slots__ = ("text", "line", "kind")

	def __init__(self, text, line, kind):
		self.text = text
		self.line = line
		self.kind = kind  # "id", "num", "str", "chr", "punct"

	def __repr__(self):
		return "Token(%r, %d)" % (self.text, self.line)


def strip_comments(source):
	"""Replaces comments with spaces (keeping newlines) and leaves string literals untouched."""
	out = []
	i = 0
	n = len(source)
	while i < n:
		c = source[i]
		if c == '/' and i + 1 < n and source[i + 1] == '/':
			while i < n and source[i] != '\n':
				if source[i] == '\\' and i + 1 < n and source[i + 1] == '\n':
					out.append('\n')
					i += 2
					continue
				i += 1
			continue
		if c == '/' and i + 1 < n and source[i + 1] == '*':
			end = source.find('*/', i + 2)
			if end < 0:
				end = n - 2
			block = source[i:end + 2]
			out.append(' ' + '\n' * block.count('\n'))
			i = end + 2
			continue
		if c == '"' or c == "'":
			j = i + 1
			while j < n and source[j] != c:
				if source[j] == '\\':
					j += 1
				elif source[j] == '\n':
					break
				j += 1
			out.append(source[i:j + 1])
			i = j + 1
			continue
		out.append(c)
		i += 1
	return ''.join(out)


# Conditions the host build fixes; everything else is treated as "both branches are seen".
KNOWN_CONDITIONS = {
	"0": False,
	"1": True,
	"WITH_EDITOR": False,
	"WITH_EDITORONLY_DATA": False,
	"!WITH_EDITOR": True,
	"!WITH_EDITORONLY_DATA": True,
	"CPP": False,
	"!CPP": True,
}


def strip_preprocessor(path, source):
	"""Blanks preprocessor lines and the bodies of conditional blocks that the host build never compiles.

	Returns the text with the same number of lines so token line numbers stay true."""
	lines = source.split('\n')
	out = []
	# Stack entries: [state, taken] where state is True (active), False (skipped) or None (unknown).
	stack = []
	i = 0

	def active():
		return all(entry[0] is not False for entry in stack)

	while i < len(lines):
		line = lines[i]
		stripped = line.strip()
		if stripped.startswith('#'):
			directive_lines = [line]
			while directive_lines[-1].rstrip().endswith('\\') and i + 1 < len(lines):
				i += 1
				directive_lines.append(lines[i])
			text = ' '.join(l.rstrip().rstrip('\\') for l in directive_lines).strip()[1:].strip()
			match = re.match(r'(\w+)\s*(.*)', text)
			keyword = match.group(1) if match else ''
			argument = re.sub(r'\s+', '', match.group(2)) if match else ''
			if keyword in ('if', 'ifdef', 'ifndef'):
				state = None
				if keyword == 'if':
					state = KNOWN_CONDITIONS.get(argument)
				stack.append([state, state is True])
			elif keyword == 'elif':
				if not stack:
					raise ToolError(path, i + 1, "#elif without #if")
				entry = stack[-1]
				if entry[1]:
					entry[0] = False
				else:
					state = KNOWN_CONDITIONS.get(argument)
					entry[0] = state
					entry[1] = state is True
			elif keyword == 'else':
				if not stack:
					raise ToolError(path, i + 1, "#else without #if")
				entry = stack[-1]
				if entry[0] is None:
					entry[0] = None
				else:
					entry[0] = not entry[1]
				entry[1] = True
			elif keyword == 'endif':
				if not stack:
					raise ToolError(path, i + 1, "#endif without #if")
				stack.pop()
			out.extend([''] * len(directive_lines))
			i += 1
			continue
		out.append(line if active() else '')
		i += 1
	return '\n'.join(out)


TOKEN_RE = re.compile(r'''
	(?P<ws>[ \t\r\f\v]+)
	|(?P<nl>\n)
	|(?P<id>[A-Za-z_]\w*)
	|(?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
	|(?P<str>"(?:[^"\\\n]|\\.)*")
	|(?P<chr>'(?:[^'\\\n]|\\.)*')
	|(?P<punct>::|->|\.\.\.|&&|\|\||==|!=|<=|>=|\+=|-=|\*=|/=|\|=|&=|<<=|<<|[{}()\[\];:,<>=*&+\-/%!~^|?.\#@\\])
''', re.VERBOSE)


def tokenize(path, source):
	tokens = []
	line = 1
	pos = 0
	n = len(source)
	while pos < n:
		match = TOKEN_RE.match(source, pos)
		if not match:
			raise ToolError(path, line, "unexpected character %r" % source[pos])
		kind = match.lastgroup
		text = match.group(kind)
		if kind == 'nl':
			line += 1
		elif kind != 'ws':
			if kind == 'str' and tokens and tokens[-1].kind == 'id' and tokens[-1].text in ('u8', 'L', 'u', 'U'):
				tokens.pop()
			tokens.append(Token(text, line, kind))
		pos = match.end()
	return tokens


# ---------------------------------------------------------------------------------------------------------------
# Declarations found in a header
# ---------------------------------------------------------------------------------------------------------------

class Specifier:
	def __init__(self, key, value, line):
		self.key = key
		self.value = value  # None, a string, or a list of tokens for parenthesised values
		self.line = line


class TypeRef:
	"""A parsed C++ type as far as the tool needs it."""

	def __init__(self, name, args=None, pointer=False, const=False, reference=False, elaborated=None):
		self.name = name
		self.args = args or []
		self.pointer = pointer
		self.const = const
		self.reference = reference
		self.elaborated = elaborated


class PropertyDecl:
	def __init__(self):
		self.name = None
		self.line = 0
		self.type = None
		self.type_text = ''
		self.flags = []
		self.rep_notify = None
		self.bitfield = False
		self.array_dim = None


class ParamDecl:
	def __init__(self):
		self.name = None
		self.type = None
		self.type_text = ''  # as written, without UPARAM and default value
		self.has_default = False
		self.ref_specifier = False
		self.line = 0


class FunctionDecl:
	def __init__(self):
		self.name = None
		self.line = 0
		self.specifiers = []
		self.return_text = 'void'
		self.return_type = None
		self.params = []
		self.is_static = False
		self.is_virtual = False
		self.is_const = False
		self.access = 'public'
		self.kind = 'native'  # native, native_event, implementable_event, rpc
		self.net = None  # Server, Client, NetMulticast
		self.reliable = False
		self.validation = False
		self.flags = []


class ClassDecl:
	def __init__(self):
		self.kind = 'class'  # class or struct
		self.name = None
		self.line = 0
		self.super_name = None
		self.specifiers = []
		self.properties = []
		self.functions = []
		self.body_line = None
		self.body_macro = None
		self.has_default_ctor = False
		self.has_initializer_ctor = False
		self.declared_members = set()
		self.noexport = False


class EnumDecl:
	def __init__(self):
		self.name = None
		self.line = 0
		self.cpp_form = 'EnumClass'
		self.underlying = None
		self.entries = []  # (name, display name or None)


class DelegateDecl:
	def __init__(self):
		self.name = None
		self.line = 0
		self.end_line = 0
		self.multicast = False
		self.return_text = None
		self.params = []  # ParamDecl


class HeaderInfo:
	def __init__(self, path):
		self.path = path
		self.base = os.path.splitext(os.path.basename(path))[0]
		self.classes = []
		self.structs = []
		self.enums = []
		self.delegates = []
		self.order = []  # declarations in source order


# ---------------------------------------------------------------------------------------------------------------
# Specifier tables
# ---------------------------------------------------------------------------------------------------------------

PROPERTY_SPECIFIERS = {
	'editanywhere': ['CPF_Edit'],
	'editinstanceonly': ['CPF_Edit', 'CPF_DisableEditOnTemplate'],
	'editdefaultsonly': ['CPF_Edit', 'CPF_DisableEditOnInstance'],
	'visibleanywhere': ['CPF_Edit', 'CPF_EditConst'],
	'visibleinstanceonly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnTemplate'],
	'visibledefaultsonly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnInstance'],
	'blueprintreadwrite': ['CPF_BlueprintVisible'],
	'blueprintreadonly': ['CPF_BlueprintVisible', 'CPF_BlueprintReadOnly'],
	'config': ['CPF_Config'],
	'globalconfig': ['CPF_GlobalConfig', 'CPF_Config'],
	'transient': ['CPF_Transient'],
	'duplicatetransient': ['CPF_DuplicateTransient'],
	'nonpieduplicatetransient': ['CPF_NonPIEDuplicateTransient'],
	'nonpietransient': ['CPF_NonPIEDuplicateTransient'],
	'textexporttransient': ['CPF_TextExportTransient'],
	'savegame': ['CPF_SaveGame'],
	'replicated': ['CPF_Net'],
	'notreplicated': ['CPF_RepSkip'],
	'instanced': ['CPF_PersistentInstance', 'CPF_ExportObject', 'CPF_InstancedReference'],
	'export': ['CPF_ExportObject'],
	'blueprintassignable': ['CPF_BlueprintAssignable'],
	'blueprintcallable': ['CPF_BlueprintCallable'],
	'blueprintauthorityonly': ['CPF_BlueprintAuthorityOnly'],
	'editfixedsize': ['CPF_EditFixedSize'],
	'noclear': ['CPF_NoClear'],
	'interp': ['CPF_Edit', 'CPF_BlueprintVisible', 'CPF_Interp'],
	'nontransactional': ['CPF_NonTransactional'],
	'simpledisplay': ['CPF_SimpleDisplay'],
	'advanceddisplay': ['CPF_AdvancedDisplay'],
	'assetregistrysearchable': ['CPF_AssetRegistrySearchable'],
	'skipserialization': ['CPF_SkipSerialization'],
	'edit': ['CPF_Edit'],
	'const': ['CPF_EditConst'],
	'localized': [],
	'serializetext': [],
	'category': [],
	'meta': [],
	'blueprintgetter': ['CPF_BlueprintVisible'],
	'blueprintsetter': ['CPF_BlueprintVisible'],
	'repretry': [],
	'editinline': [],
	'native': [],
}

FUNCTION_SPECIFIERS = {
	'blueprintcallable', 'blueprintpure', 'blueprintimplementableevent', 'blueprintnativeevent', 'server', 'client',
	'netmulticast', 'reliable', 'unreliable', 'withvalidation', 'exec', 'callineditor', 'meta', 'category',
	'blueprintauthorityonly', 'blueprintcosmetic', 'sealedevent', 'blueprintinternaluseonly', 'blueprintgetter',
	'blueprintsetter', 'serviceresponse', 'servicerequest', 'displayname',
}

CLASS_SPECIFIERS = {
	'abstract', 'advancedclassdisplay', 'autocollapsecategories', 'autoexpandcategories', 'blueprintable',
	'blueprinttype', 'classgroup', 'collapsecategories', 'config', 'const', 'conversionroot', 'customconstructor',
	'defaultconfig', 'defaulttoinstanced', 'deprecated', 'dontautocollapsecategories', 'dontcollapsecategories',
	'editinlinenew', 'globaluserconfig', 'projectuserconfig', 'hidecategories', 'hidedropdown', 'hidefunctions',
	'intrinsic', 'minimalapi', 'noexport', 'nontransient', 'notblueprintable', 'noteditinlinenew', 'notplaceable',
	'perobjectconfig', 'placeable', 'showcategories', 'showfunctions', 'sparseclassdatatypes', 'transient',
	'within', 'meta', 'experimental', 'earlyaccesspreview', 'componentwrapperclass', 'configdonotcheckdefaults',
	'hidden', 'notblueprinttype', 'showcategories', 'prioritizecategories',
}

STRUCT_SPECIFIERS = {'atomic', 'blueprinttype', 'immutable', 'noexport', 'meta', 'blueprintinternaluseonly', 'notblueprinttype'}

ENUM_SPECIFIERS = {'blueprinttype', 'meta', 'flags'}

CLASS_FLAG_SPECIFIERS = {
	'abstract': 'CLASS_Abstract',
	'defaultconfig': 'CLASS_DefaultConfig',
	'globaluserconfig': 'CLASS_GlobalUserConfig',
	'projectuserconfig': 'CLASS_ProjectUserConfig',
	'perobjectconfig': 'CLASS_PerObjectConfig',
	'transient': 'CLASS_Transient',
	'notplaceable': 'CLASS_NotPlaceable',
	'editinlinenew': 'CLASS_EditInlineNew',
	'defaulttoinstanced': 'CLASS_DefaultToInstanced',
	'const': 'CLASS_Const',
	'deprecated': 'CLASS_Deprecated',
	'hidedropdown': 'CLASS_HideDropDown',
	'collapsecategories': 'CLASS_CollapseCategories',
	'minimalapi': 'CLASS_MinimalAPI',
	'configdonotcheckdefaults': 'CLASS_ConfigDoNotCheckDefaults',
	'hidden': 'CLASS_Hidden',
}

OBJECT_TEMPLATES = {'TSubclassOf', 'TWeakObjectPtr', 'TSoftObjectPtr', 'TSoftClassPtr'}
CONTAINER_TEMPLATES = {'TArray': 1, 'TSet': 1, 'TMap': 2}
MULTI_WORD_TYPES = {'unsigned', 'signed', 'long', 'short'}
STORAGE_SKIP = {'inline', 'FORCEINLINE', 'FORCENOINLINE', 'explicit', 'constexpr', 'UE_NODISCARD'}

DELEGATE_COUNTS = {
	'': 0, '_OneParam': 1, '_TwoParams': 2, '_ThreeParams': 3, '_FourParams': 4, '_FiveParams': 5,
	'_SixParams': 6, '_SevenParams': 7, '_EightParams': 8, '_NineParams': 9,
}
DELEGATE_RE = re.compile(r'^DECLARE_DYNAMIC_(MULTICAST_)?DELEGATE(_RetVal)?(_OneParam|_TwoParams|_ThreeParams|_FourParams|'
	r'_FiveParams|_SixParams|_SevenParams|_EightParams|_NineParams)?$')


# ---------------------------------------------------------------------------------------------------------------
# Parser
# ---------------------------------------------------------------------------------------------------------------

class Parser:
	def __init__(self, path, tokens):
		self.path = path
		self.tokens = tokens
		self.pos = 0

	# -- token helpers ---------------------------------------------------------------------------------------
	def error(self, reason, token=None):
		if token is None:
			token = self.tokens[min(self.pos, len(self.tokens) - 1)] if self.tokens else None
		raise ToolError(self.path, token.line if token else 1, reason)

	def peek(self, offset=0):
		index = self.pos + offset
		return self.tokens[index] if index < len(self.tokens) else None

	def next(self):
		token = self.peek()
		if token is None:
			self.error("unexpected end of file")
		self.pos += 1
		return token

	def expect(self, text):
		token = self.next()
		if token.text != text:
			self.error("expected '%s' but found '%s'" % (text, token.text), token)
		return token

	def at(self, text, offset=0):
		token = self.peek(offset)
		return token is not None and token.text == text

	def skip_group(self, open_text, close_text):
		"""Skips a balanced group starting at the current open token; returns the inner tokens."""
		start = self.expect(open_text)
		depth = 1
		inner = []
		while True:
			token = self.peek()
			if token is None:
				self.error("'%s' is never closed" % open_text, start)
			self.pos += 1
			if token.text == open_text:
				depth += 1
			elif token.text == close_text:
				depth -= 1
				if depth == 0:
					return inner
			inner.append(token)

	# -- file level --------------------------------------------------------------------------------------------
	def parse_file(self, header):
		brace_depth = 0
		namespace_depth = 0
		while self.peek() is not None:
			token = self.peek()
			text = token.text
			if text == 'UCLASS' and self.at('(', 1):
				self.require_file_scope(token, brace_depth, namespace_depth)
				decl = self.parse_class(self.parse_specifiers(), token, 'class')
				header.classes.append(decl)
				header.order.append(('class', decl))
			elif text == 'USTRUCT' and self.at('(', 1):
				self.require_file_scope(token, brace_depth, namespace_depth)
				decl = self.parse_class(self.parse_specifiers(), token, 'struct')
				header.structs.append(decl)
				header.order.append(('struct', decl))
			elif text == 'UENUM' and self.at('(', 1):
				self.require_file_scope(token, brace_depth, namespace_depth)
				decl = self.parse_enum(self.parse_specifiers(), token)
				header.enums.append(decl)
				header.order.append(('enum', decl))
			elif text.startswith('DECLARE_DYNAMIC_') and self.at('(', 1):
				self.require_file_scope(token, brace_depth, namespace_depth)
				decl = self.parse_delegate(token)
				header.delegates.append(decl)
				header.order.append(('delegate', decl))
			elif text == 'UINTERFACE' and self.at('(', 1):
				self.error("UINTERFACE is not supported by the host header tool", token)
			elif text in ('UPROPERTY', 'UFUNCTION') and self.at('(', 1):
				self.error("%s outside of a UCLASS or USTRUCT body" % text, token)
			elif text in ('GENERATED_BODY', 'GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY') and self.at('(', 1):
				self.error("%s outside of a UCLASS or USTRUCT body" % text, token)
			elif text == 'UDELEGATE' and self.at('(', 1):
				self.pos += 1
				self.skip_group('(', ')')
			elif text == 'namespace':
				self.pos += 1
				while self.peek() is not None and self.peek().text not in ('{', ';', '='):
					self.pos += 1
				if self.at('{'):
					self.pos += 1
					brace_depth += 1
					namespace_depth += 1
			elif text == '{':
				brace_depth += 1
				self.pos += 1
			elif text == '}':
				brace_depth -= 1
				if namespace_depth > brace_depth:
					namespace_depth = brace_depth
				self.pos += 1
			else:
				self.pos += 1

	def require_file_scope(self, token, brace_depth, namespace_depth):
		if brace_depth > 0:
			where = "a namespace" if namespace_depth > 0 else "another declaration"
			self.error("%s inside %s is not supported" % (token.text, where), token)

	def parse_specifiers(self):
		"""Parses MACRO( a, b = c, meta = (...) ) and returns the specifiers."""
		self.next()
		inner = self.skip_group('(', ')')
		return split_specifiers(self.path, inner)

	# -- classes and structs -------------------------------------------------------------------------------
	def parse_class(self, specifiers, macro_token, kind):
		decl = ClassDecl()
		decl.kind = kind
		decl.specifiers = specifiers
		allowed = CLASS_SPECIFIERS if kind == 'class' else STRUCT_SPECIFIERS
		for specifier_item in specifiers:
			if specifier_item.key.lower() not in allowed:
				raise ToolError(self.path, specifier_item.line, "unknown %s specifier '%s'" % ('UCLASS' if kind == 'class' else 'USTRUCT', specifier_item.key))
			if specifier_item.key.lower() == 'noexport':
				decl.noexport = True
		keyword = self.next()
		if keyword.text not in ('class', 'struct'):
			self.error("expected a %s declaration after %s(...)" % (kind, macro_token.text), keyword)
		# Optional API macro, then the name.
		names = []
		while self.peek() is not None and self.peek().kind == 'id' and self.peek().text not in ('final',):
			names.append(self.next())
		if not names:
			self.error("expected a type name", self.peek())
		if len(names) > 2 or (len(names) == 2 and not names[0].text.endswith('_API')):
			self.error("unexpected tokens in %s declaration" % kind, names[0])
		name_token = names[-1]
		decl.name = name_token.text
		decl.line = name_token.line
		if self.at('final'):
			self.pos += 1
		if self.at(':'):
			self.pos += 1
			bases = []
			current = []
			while self.peek() is not None and not self.at('{'):
				token = self.next()
				if token.text == ',' and not current_depth(current):
					bases.append(current)
					current = []
				else:
					current.append(token)
			bases.append(current)
			first = [t for t in bases[0] if t.text not in ('public', 'protected', 'private', 'virtual')]
			if kind == 'class' and bases[0] and bases[0][0].text != 'public':
				self.error("the base class of %s must be inherited publicly" % decl.name, bases[0][0])
			if len(first) != 1 or first[0].kind != 'id':
				self.error("unsupported base class of %s" % decl.name, (first or bases[0] or [name_token])[0])
			decl.super_name = first[0].text
		elif kind == 'class' and decl.name != 'UObject':
			self.error("class %s must derive from UObject or one of its subclasses" % decl.name, name_token)
		if self.at(';'):
			self.error("a reflected %s needs a body" % kind, self.peek())
		self.validate_type_name(decl, name_token)
		self.parse_class_body(decl)
		if self.at(';'):
			self.pos += 1
		else:
			self.error("expected ';' after the body of %s" % decl.name, self.peek())
		if decl.body_line is None and not decl.noexport:
			self.error("%s %s has no GENERATED_BODY()" % (kind, decl.name), name_token)
		return decl

	def validate_type_name(self, decl, token):
		if decl.kind == 'class' and not re.match(r'^[UA][A-Z0-9]', decl.name):
			self.error("class name %s must start with U or A" % decl.name, token)
		if decl.kind == 'struct' and not re.match(r'^F[A-Z0-9]', decl.name):
			self.error("struct name %s must start with F" % decl.name, token)

	def parse_class_body(self, decl):
		open_token = self.expect('{')
		access = 'private' if decl.kind == 'class' else 'public'
		pending_macro = None  # ('UPROPERTY'|'UFUNCTION', specifiers, token)
		while True:
			token = self.peek()
			if token is None:
				self.error("body of %s is never closed" % decl.name, open_token)
			text = token.text
			if text == '}':
				self.pos += 1
				if pending_macro:
					self.error("%s is not followed by a declaration" % pending_macro[0], pending_macro[2])
				return
			if text in ('public', 'protected', 'private') and self.at(':', 1):
				access = text
				self.pos += 2
				continue
			if text in ('GENERATED_BODY', 'GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY'):
				if decl.body_line is not None:
					self.error("%s has more than one generated body" % decl.name, token)
				self.pos += 1
				self.skip_group('(', ')')
				decl.body_line = token.line
				decl.body_macro = text
				if decl.kind == 'class':
					access = 'public' if text == 'GENERATED_UCLASS_BODY' else 'private'
				if self.at(';'):
					self.pos += 1
				continue
			if text in ('UPROPERTY', 'UFUNCTION') and self.at('(', 1):
				if pending_macro:
					self.error("%s is not followed by a declaration" % pending_macro[0], pending_macro[2])
				specifiers = self.parse_specifiers()
				pending_macro = (text, specifiers, token)
				continue
			if text in ('UCLASS', 'USTRUCT', 'UENUM', 'UINTERFACE') and self.at('(', 1):
				self.error("nested reflected types are not supported", token)
			if text.startswith('DECLARE_DYNAMIC_') and self.at('(', 1):
				self.error("dynamic delegates must be declared at file scope", token)
			if text == ';':
				self.pos += 1
				continue
			statement = self.read_statement()
			if pending_macro:
				macro, specifiers, macro_token = pending_macro
				pending_macro = None
				if macro == 'UPROPERTY':
					decl.properties.append(self.parse_property(statement, specifiers, macro_token, decl))
				else:
					if decl.kind != 'class':
						self.error("UFUNCTION is only supported in classes", macro_token)
					decl.functions.append(self.parse_function(statement, specifiers, macro_token, access, decl))
				continue
			self.note_member(decl, statement)

	def read_statement(self):
		"""Reads one member declaration: up to ';' or to the end of a function body."""
		tokens = []
		depth = 0
		start = self.peek()
		while True:
			token = self.peek()
			if token is None:
				self.error("declaration is never finished", start)
			if depth == 0 and token.text == '}':
				return tokens
			self.pos += 1
			tokens.append(token)
			if token.text in ('(', '[', '{'):
				depth += 1
			elif token.text in (')', ']', '}'):
				depth -= 1
				if depth == 0 and token.text == '}':
					following = self.peek()
					if following is not None and following.text == ';':
						self.pos += 1
						tokens.append(following)
						return tokens
					if following is not None and following.text in (',', '{', ')', '.', '->', '}'):
						continue
					if any(t.text == '(' for t in tokens) and not any(t.text == '=' for t in tokens[:first_index(tokens, '{')]):
						return tokens
			elif depth == 0 and token.text == ';':
				return tokens

	def note_member(self, decl, statement):
		"""Records constructors and member names so generated declarations do not clash with the user's."""
		for index, token in enumerate(statement):
			if token.kind != 'id' or index + 1 >= len(statement) or statement[index + 1].text != '(':
				continue
			if index > 0 and statement[index - 1].text in ('~', '.', '->'):
				continue
			if token.text == decl.name and (index == 0 or statement[index - 1].text in ('explicit', 'inline', 'FORCEINLINE') or statement[index - 1].text.endswith('_API')):
				params = paren_contents(statement, index + 1)
				param_ids = [t.text for t in params if t.kind == 'id']
				if not params or (len(params) == 1 and params[0].text == 'void'):
					decl.has_default_ctor = True
				elif 'FObjectInitializer' in param_ids:
					decl.has_initializer_ctor = True
					if any(t.text == '=' for t in params):
						decl.has_default_ctor = True
				break
			decl.declared_members.add(token.text)
			break

	# -- properties --------------------------------------------------------------------------------------------
	def parse_property(self, statement, specifiers, macro_token, owner):
		prop = PropertyDecl()
		prop.line = macro_token.line
		for specifier_item in specifiers:
			key = specifier_item.key.lower()
			if key == 'replicatedusing':
				if not isinstance(specifier_item.value, str) or not re.match(r'^\w+$', specifier_item.value):
					raise ToolError(self.path, specifier_item.line, "ReplicatedUsing needs a function name")
				prop.flags += ['CPF_Net', 'CPF_RepNotify']
				prop.rep_notify = specifier_item.value
				continue
			if key not in PROPERTY_SPECIFIERS:
				raise ToolError(self.path, specifier_item.line, "unknown UPROPERTY specifier '%s'" % specifier_item.key)
			prop.flags += PROPERTY_SPECIFIERS[key]
		if owner.kind == 'struct' and any(f in prop.flags for f in ('CPF_Net',)):
			raise ToolError(self.path, macro_token.line, "replicated properties are only supported in classes")
		if owner.kind == 'class' and 'CPF_RepSkip' in prop.flags:
			raise ToolError(self.path, macro_token.line, "NotReplicated is only supported in structs")
		tokens = [t for t in statement if t.text != ';']
		if not tokens:
			raise ToolError(self.path, macro_token.line, "UPROPERTY is not followed by a declaration")
		for token in tokens:
			if token.text in ('static', 'mutable', 'constexpr', 'typedef', 'using', 'friend'):
				raise ToolError(self.path, token.line, "'%s' members cannot be reflected" % token.text)
		# Cut the initialiser.
		cut = len(tokens)
		for index, token in enumerate(tokens):
			if token.text in ('=', '{'):
				cut = index
				break
		declarator = tokens[:cut]
		for token in declarator:
			if token.text == '(':
				raise ToolError(self.path, token.line, "UPROPERTY must be followed by a data member")
		if any(t.text == ',' and not angle_depth_before(declarator, i) for i, t in enumerate(declarator)):
			raise ToolError(self.path, declarator[0].line, "declare one reflected property per statement")
		# Bitfield.
		if len(declarator) >= 3 and declarator[-2].text == ':' and declarator[-1].kind == 'num':
			if declarator[-1].text != '1':
				raise ToolError(self.path, declarator[-1].line, "only one-bit bitfields can be reflected")
			prop.bitfield = True
			declarator = declarator[:-2]
		# Static array.
		if declarator and declarator[-1].text == ']':
			open_index = max(i for i, t in enumerate(declarator) if t.text == '[')
			prop.array_dim = ' '.join(t.text for t in declarator[open_index + 1:-1])
			declarator = declarator[:open_index]
		if len(declarator) < 2 or declarator[-1].kind != 'id':
			raise ToolError(self.path, (declarator or tokens)[0].line, "cannot read the property declaration")
		prop.name = declarator[-1].text
		type_tokens = declarator[:-1]
		prop.type = parse_type(self.path, type_tokens, 'property')
		prop.type_text = join_tokens(type_tokens)
		if prop.type.reference or prop.type.const:
			raise ToolError(self.path, type_tokens[0].line, "const or reference properties are not supported")
		if prop.bitfield and prop.type.name not in ('uint8', 'bool', 'uint32', 'uint16'):
			raise ToolError(self.path, type_tokens[0].line, "bitfield properties must be uint8 or bool")
		validate_property_type(self.path, prop.type, type_tokens[0].line, top=True)
		return prop

	# -- functions ---------------------------------------------------------------------------------------------
	def parse_function(self, statement, specifiers, macro_token, access, owner):
		func = FunctionDecl()
		func.line = macro_token.line
		func.access = access
		func.specifiers = specifiers
		kind_specs = []
		for specifier_item in specifiers:
			key = specifier_item.key.lower()
			if key not in FUNCTION_SPECIFIERS:
				raise ToolError(self.path, specifier_item.line, "unknown UFUNCTION specifier '%s'" % specifier_item.key)
			if key == 'blueprintcallable':
				func.flags.append('FUNC_BlueprintCallable')
			elif key == 'blueprintpure':
				if specifier_item.value is None or str(specifier_item.value).lower() == 'true':
					func.flags += ['FUNC_BlueprintCallable', 'FUNC_BlueprintPure']
			elif key == 'blueprintimplementableevent':
				kind_specs.append('implementable_event')
			elif key == 'blueprintnativeevent':
				kind_specs.append('native_event')
			elif key in ('server', 'client', 'netmulticast'):
				kind_specs.append('rpc')
				func.net = {'server': 'Server', 'client': 'Client', 'netmulticast': 'NetMulticast'}[key]
			elif key == 'reliable':
				func.reliable = True
			elif key == 'withvalidation':
				func.validation = True
			elif key == 'exec':
				func.flags.append('FUNC_Exec')
			elif key == 'blueprintauthorityonly':
				func.flags.append('FUNC_BlueprintAuthorityOnly')
			elif key == 'blueprintcosmetic':
				func.flags.append('FUNC_BlueprintCosmetic')
		if len(kind_specs) > 1:
			raise ToolError(self.path, macro_token.line, "a UFUNCTION can be only one of BlueprintImplementableEvent, BlueprintNativeEvent or an RPC")
		if kind_specs:
			func.kind = kind_specs[0]
		if (func.reliable or func.validation) and func.kind != 'rpc':
			raise ToolError(self.path, macro_token.line, "Reliable, Unreliable and WithValidation need Server, Client or NetMulticast")
		tokens = list(statement)
		if tokens and tokens[-1].text == ';':
			tokens = tokens[:-1]
		body_index = None
		paren_index = None
		depth = 0
		for index, token in enumerate(tokens):
			if token.text == '(' and depth == 0 and paren_index is None:
				paren_index = index
			if token.text in ('(', '[', '{'):
				depth += 1
			elif token.text in (')', ']', '}'):
				depth -= 1
		if paren_index is None or paren_index == 0 or tokens[paren_index - 1].kind != 'id':
			raise ToolError(self.path, (tokens or [macro_token])[0].line, "UFUNCTION must be followed by a function declaration")
		func.name = tokens[paren_index - 1].text
		if func.name == owner.name or func.name.startswith('operator'):
			raise ToolError(self.path, tokens[paren_index - 1].line, "constructors and operators cannot be UFUNCTIONs")
		head = tokens[:paren_index - 1]
		return_tokens = []
		for token in head:
			if token.text == 'static':
				func.is_static = True
			elif token.text == 'virtual':
				func.is_virtual = True
			elif token.text in STORAGE_SKIP or token.text.endswith('_API'):
				continue
			elif token.text == 'template':
				raise ToolError(self.path, token.line, "template functions cannot be UFUNCTIONs")
			else:
				return_tokens.append(token)
		if not return_tokens:
			raise ToolError(self.path, tokens[paren_index - 1].line, "function %s has no return type" % func.name)
		func.return_text = join_tokens(return_tokens)
		if func.return_text != 'void':
			func.return_type = parse_type(self.path, return_tokens, 'return')
			validate_property_type(self.path, func.return_type, return_tokens[0].line, top=True)
			if func.return_type.reference and func.kind != 'native':
				raise ToolError(self.path, return_tokens[0].line, "events and RPCs cannot return references")
		# Parameters.
		close_index = matching(tokens, paren_index)
		if close_index is None:
			raise ToolError(self.path, tokens[paren_index].line, "unbalanced parentheses in %s" % func.name)
		param_tokens = tokens[paren_index + 1:close_index]
		func.params = parse_params(self.path, param_tokens, tokens[paren_index].line)
		tail = tokens[close_index + 1:]
		index = 0
		while index < len(tail):
			token = tail[index]
			if token.text == 'const':
				func.is_const = True
			elif token.text in ('override', 'final'):
				pass
			elif token.text == '{':
				break
			elif token.text == '=' and index + 1 < len(tail) and tail[index + 1].text in ('0', 'delete', 'default'):
				raise ToolError(self.path, token.line, "pure or deleted functions cannot be UFUNCTIONs")
			elif token.text == 'PURE_VIRTUAL':
				break
			elif token.text in ('&', '&&', 'noexcept'):
				raise ToolError(self.path, token.line, "qualifier '%s' is not supported on UFUNCTIONs" % token.text)
			else:
				raise ToolError(self.path, token.line, "unexpected '%s' after the parameters of %s" % (token.text, func.name))
			index += 1
		if func.kind == 'rpc':
			if func.is_static:
				raise ToolError(self.path, func.line, "RPCs cannot be static")
			if func.return_text != 'void':
				raise ToolError(self.path, func.line, "RPCs must return void")
			if any(p.type.reference and not p.type.const for p in func.params):
				raise ToolError(self.path, func.line, "RPC parameters cannot be out parameters")
		if func.kind in ('native_event', 'implementable_event') and func.is_static:
			raise ToolError(self.path, func.line, "events cannot be static")
		for existing in owner.functions:
			if existing.name == func.name:
				raise ToolError(self.path, func.line, "UFUNCTION %s is declared twice" % func.name)
		return func

	# -- enums -------------------------------------------------------------------------------------------------
	def parse_enum(self, specifiers, macro_token):
		decl = EnumDecl()
		for specifier_item in specifiers:
			if specifier_item.key.lower() not in ENUM_SPECIFIERS:
				raise ToolError(self.path, specifier_item.line, "unknown UENUM specifier '%s'" % specifier_item.key)
		keyword = self.next()
		if keyword.text == 'namespace':
			self.error("namespaced enums are not supported; use enum class", keyword)
		if keyword.text != 'enum':
			self.error("expected an enum after UENUM(...)", keyword)
		if self.at('class') or self.at('struct'):
			self.pos += 1
			decl.cpp_form = 'EnumClass'
		else:
			decl.cpp_form = 'Regular'
		name_token = self.next()
		if name_token.kind != 'id':
			self.error("expected the enum name", name_token)
		decl.name = name_token.text
		decl.line = name_token.line
		if not decl.name.startswith('E'):
			self.error("enum name %s must start with E" % decl.name, name_token)
		if self.at(':'):
			self.pos += 1
			underlying = []
			while self.peek() is not None and not self.at('{'):
				underlying.append(self.next())
			if len(underlying) != 1 or underlying[0].text not in ('uint8', 'int8', 'uint16', 'int16', 'uint32', 'int32', 'uint64', 'int64'):
				self.error("unsupported underlying type of enum %s" % decl.name, (underlying or [name_token])[0])
			decl.underlying = underlying[0].text
		if not self.at('{'):
			self.error("expected the body of enum %s" % decl.name, self.peek())
		body = self.skip_group('{', '}')
		self.expect(';')
		for item in split_top_level(body):
			if not item:
				continue
			entry = item[0]
			if entry.kind != 'id':
				raise ToolError(self.path, entry.line, "cannot read enumerator of %s" % decl.name)
			display = None
			index = 1
			while index < len(item):
				token = item[index]
				if token.text == 'UMETA' and index + 1 < len(item) and item[index + 1].text == '(':
					close = matching(item, index + 1)
					for specifier_item in split_specifiers(self.path, item[index + 2:close]):
						if specifier_item.key.lower() == 'displayname' and isinstance(specifier_item.value, str):
							display = specifier_item.value
					index = close + 1
					continue
				index += 1
			decl.entries.append((entry.text, display))
		if not decl.entries:
			self.error("enum %s has no enumerators" % decl.name, name_token)
		return decl

	# -- delegates ---------------------------------------------------------------------------------------------
	def parse_delegate(self, macro_token):
		match = DELEGATE_RE.match(macro_token.text)
		if not match:
			self.error("unsupported dynamic delegate macro %s" % macro_token.text, macro_token)
		decl = DelegateDecl()
		decl.multicast = bool(match.group(1))
		has_return = bool(match.group(2))
		if decl.multicast and has_return:
			self.error("multicast delegates cannot return values", macro_token)
		count = DELEGATE_COUNTS[match.group(3) or '']
		self.pos += 1
		inner = self.skip_group('(', ')')
		decl.line = macro_token.line
		decl.end_line = self.peek(-1).line
		args = split_top_level(inner)
		expected = count * 2 + 1 + (1 if has_return else 0)
		if len(args) != expected or any(not a for a in args):
			self.error("%s expects %d arguments" % (macro_token.text, expected), macro_token)
		if has_return:
			decl.return_text = join_tokens(args[0])
			ret = parse_type(self.path, args[0], 'return')
			validate_property_type(self.path, ret, args[0][0].line, top=True)
			args = args[1:]
		name = args[0]
		if len(name) != 1 or name[0].kind != 'id' or not name[0].text.startswith('F'):
			self.error("delegate type name must be one identifier starting with F", (name or [macro_token])[0])
		decl.name = name[0].text
		for index in range(count):
			type_tokens = args[1 + index * 2]
			name_tokens = args[2 + index * 2]
			if len(name_tokens) != 1 or name_tokens[0].kind != 'id':
				self.error("delegate parameter names must be identifiers", name_tokens[0])
			param = ParamDecl()
			param.name = name_tokens[0].text
			param.type = parse_type(self.path, type_tokens, 'param')
			param.type_text = join_tokens(type_tokens)
			param.line = type_tokens[0].line
			validate_property_type(self.path, param.type, type_tokens[0].line, top=True)
			decl.params.append(param)
		return decl


def current_depth(tokens):
	depth = 0
	for token in tokens:
		if token.text == '<':
			depth += 1
		elif token.text == '>':
			depth -= 1
	return depth


def angle_depth_before(tokens, index):
	return current_depth(tokens[:index])


def first_index(tokens, text):
	for index, token in enumerate(tokens):
		if token.text == text:
			return index
	return len(tokens)


def matching(tokens, open_index):
	pairs = {'(': ')', '[': ']', '{': '}', '<': '>'}
	open_text = tokens[open_index].text
	close_text = pairs[open_text]
	depth = 0
	for index in range(open_index, len(tokens)):
		if tokens[index].text == open_text:
			depth += 1
		elif tokens[index].text == close_text:
			depth -= 1
			if depth == 0:
				return index
	return None


def paren_contents(tokens, open_index):
	close = matching(tokens, open_index)
	if close is None:
		return []
	return tokens[open_index + 1:close]


def split_top_level(tokens, separator=','):
	"""Splits tokens at top-level separators (outside (), [], {} and <>)."""
	parts = [[]]
	depth = 0
	angle = 0
	for token in tokens:
		if token.text in ('(', '[', '{'):
			depth += 1
		elif token.text in (')', ']', '}'):
			depth -= 1
		elif token.text == '<' and depth == 0:
			angle += 1
		elif token.text == '>' and depth == 0 and angle > 0:
			angle -= 1
		if token.text == separator and depth == 0 and angle == 0:
			parts.append([])
			continue
		parts[-1].append(token)
	if len(parts) == 1 and not parts[0]:
		return []
	return parts


def unquote(text):
	if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
		return bytes(text[1:-1], 'utf-8').decode('unicode_escape')
	return text


def split_specifiers(path, tokens):
	specs = []
	for item in split_top_level(tokens):
		if not item:
			continue
		key = item[0]
		if key.kind not in ('id', 'str'):
			raise ToolError(path, key.line, "cannot read specifier '%s'" % key.text)
		value = None
		if len(item) > 1:
			if item[1].text != '=':
				raise ToolError(path, item[1].line, "expected '=' after specifier %s" % key.text)
			rest = item[2:]
			if not rest:
				raise ToolError(path, item[1].line, "specifier %s has no value" % key.text)
			if rest[0].text == '(':
				value = rest[1:-1]
			elif len(rest) == 1:
				value = unquote(rest[0].text)
			else:
				value = ''.join(t.text for t in rest)
		specs.append(Specifier(unquote(key.text), value, key.line))
	return specs


def join_tokens(tokens):
	"""Writes a type back as C++ text ("const FString&", "TMap<FName, TArray<int32> >")."""
	out = ''
	previous = None
	for token in tokens:
		if previous is not None:
			words = previous.kind in ('id', 'num') and token.kind in ('id', 'num')
			if words or previous.text == ',' or (previous.text == '>' and token.text == '>'):
				out += ' '
		out += token.text
		previous = token
	return out


def parse_type(path, tokens, context):
	"""Parses [const] [class|struct|enum] Name[<args>] [const] [*] [&]."""
	if not tokens:
		raise ToolError(path, 0, "missing type")
	index = 0
	result = TypeRef(None)

	def fail(reason, token=None):
		raise ToolError(path, (token or tokens[min(index, len(tokens) - 1)]).line, reason)

	def parse_one(allow_ref):
		nonlocal index
		node = TypeRef(None)
		if index < len(tokens) and tokens[index].text == 'const':
			node.const = True
			index += 1
		if index < len(tokens) and tokens[index].text in ('class', 'struct', 'enum'):
			node.elaborated = tokens[index].text
			index += 1
		if index >= len(tokens) or tokens[index].kind != 'id':
			fail("cannot read type '%s'" % join_tokens(tokens))
		if tokens[index].text in MULTI_WORD_TYPES:
			fail("use the sized integer types (int32, uint8, ...) instead of '%s'" % tokens[index].text)
		name = tokens[index].text
		index += 1
		while index + 1 < len(tokens) and tokens[index].text == '::' and tokens[index + 1].kind == 'id':
			name += '::' + tokens[index + 1].text
			index += 2
		node.name = name
		if index < len(tokens) and tokens[index].text == '<':
			index += 1
			while True:
				node.args.append(parse_one(False))
				if index < len(tokens) and tokens[index].text == ',':
					index += 1
					continue
				if index < len(tokens) and tokens[index].text == '>':
					index += 1
					break
				fail("cannot read template arguments of '%s'" % name)
		if index < len(tokens) and tokens[index].text == 'const':
			node.const = True
			index += 1
		if index < len(tokens) and tokens[index].text == '*':
			node.pointer = True
			index += 1
			if index < len(tokens) and tokens[index].text == 'const':
				index += 1
			if index < len(tokens) and tokens[index].text == '*':
				fail("pointers to pointers are not supported")
		if allow_ref and index < len(tokens) and tokens[index].text == '&':
			node.reference = True
			index += 1
		return node

	result = parse_one(context in ('param', 'return'))
	if index != len(tokens):
		fail("unsupported type '%s'" % join_tokens(tokens), tokens[index])
	return result


def validate_property_type(path, node, line, top):
	"""Rejects types the generated code could not describe."""
	base = node.name.split('::')[-1]
	if node.pointer:
		if node.args or '::' in node.name or not re.match(r'^[UA][A-Z0-9]\w*$', node.name):
			raise ToolError(path, line, "pointer properties must point to a UObject class (got '%s')" % node.name)
		return
	if node.name in OBJECT_TEMPLATES:
		if len(node.args) != 1 or node.args[0].pointer or node.args[0].args or not re.match(r'^[UA][A-Z0-9]\w*$', node.args[0].name):
			raise ToolError(path, line, "%s needs one UObject class argument" % node.name)
		return
	if node.name in CONTAINER_TEMPLATES:
		if not top:
			raise ToolError(path, line, "nested containers cannot be reflected")
		if len(node.args) != CONTAINER_TEMPLATES[node.name]:
			raise ToolError(path, line, "%s needs %d type argument(s)" % (node.name, CONTAINER_TEMPLATES[node.name]))
		for arg in node.args:
			if arg.const or arg.reference:
				raise ToolError(path, line, "container elements cannot be const or references")
			validate_property_type(path, arg, line, False)
		return
	if node.name == 'TEnumAsByte':
		if len(node.args) != 1 or node.args[0].pointer or node.args[0].args:
			raise ToolError(path, line, "TEnumAsByte needs an enum argument")
		return
	if node.args:
		raise ToolError(path, line, "unsupported template type '%s'" % node.name)
	if base in ('void', 'char', 'wchar_t', 'TCHAR', 'auto'):
		raise ToolError(path, line, "type '%s' cannot be reflected" % base)


def parse_params(path, tokens, line):
	params = []
	parts = split_top_level(tokens)
	if len(parts) == 1 and len(parts[0]) == 1 and parts[0][0].text == 'void':
		return params
	for part in parts:
		if not part:
			raise ToolError(path, line, "empty parameter")
		param = ParamDecl()
		param.line = part[0].line
		index = 0
		if part[0].text == 'UPARAM':
			close = matching(part, 1)
			if close is None:
				raise ToolError(path, part[0].line, "unbalanced UPARAM")
			for specifier_item in split_specifiers(path, part[2:close]):
				key = specifier_item.key.lower()
				if key == 'ref':
					param.ref_specifier = True
				elif key not in ('displayname', 'meta', 'required'):
					raise ToolError(path, specifier_item.line, "unknown UPARAM specifier '%s'" % specifier_item.key)
			index = close + 1
		rest = part[index:]
		default_index = first_index(rest, '=')
		if default_index < len(rest):
			param.has_default = True
		declarator = rest[:default_index]
		if len(declarator) < 2 or declarator[-1].kind != 'id' or declarator[-1].text in ('const',):
			raise ToolError(path, (declarator or part)[0].line, "parameters of UFUNCTIONs need a type and a name")
		param.name = declarator[-1].text
		type_tokens = declarator[:-1]
		param.type = parse_type(path, type_tokens, 'param')
		param.type_text = join_tokens(type_tokens)
		validate_property_type(path, param.type, type_tokens[0].line, top=True)
		if param.ref_specifier and not param.type.reference:
			raise ToolError(path, param.line, "UPARAM(ref) needs a reference parameter")
		params.append(param)
	names = [p.name for p in params]
	if len(set(names)) != len(names):
		raise ToolError(path, line, "duplicate parameter names")
	return params


# ---------------------------------------------------------------------------------------------------------------
# Code generation
# ---------------------------------------------------------------------------------------------------------------

def identifier(text):
	return re.sub(r'\W', '_', text)


def strip_prefix(name):
	return name[1:] if len(name) > 1 and name[0] in 'UAF' and (name[1].isupper() or name[1].isdigit()) else name


def collect_class_names(node, out):
	if node is None:
		return
	if node.pointer:
		out.add(node.name)
	elif node.name in OBJECT_TEMPLATES:
		out.add(node.args[0].name)
	for arg in node.args:
		collect_class_names(arg, out)


def cpp_string(text):
	return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def flags_expr(flags, default):
	unique = []
	for flag in flags:
		if flag not in unique:
			unique.append(flag)
	return ' | '.join(unique) if unique else default


def param_flags(param, is_return=False):
	flags = ['CPF_Parm']
	if is_return:
		return flags + ['CPF_OutParm', 'CPF_ReturnParm']
	node = param.type
	if node.reference and not node.const:
		flags.append('CPF_OutParm')
		if param.ref_specifier:
			flags.append('CPF_ReferenceParm')
	if node.const:
		flags.append('CPF_ConstParm')
	return flags


def decayed(type_text):
	return 'UE4CodeGen_Private::TParmType<%s>' % type_text


class ModuleGenerator:
	def __init__(self, module, headers, module_dir):
		self.module = module
		self.headers = headers
		self.module_dir = module_dir
		self.package = '/Script/' + module
		self.api = module.upper() + '_API'

	def include_path(self, header):
		path = os.path.abspath(header.path)
		for sub in ('Public', 'Private', 'Classes'):
			root = os.path.join(os.path.abspath(self.module_dir), sub) + os.sep
			if path.startswith(root):
				return path[len(root):].replace(os.sep, '/')
		return path

	def file_id(self, header):
		return 'FID_%s_%s_h' % (identifier(self.module), identifier(header.base))

	# -- .generated.h ------------------------------------------------------------------------------------------
	def generated_header(self, header):
		fid = self.file_id(header)
		guard = '%s_%s_generated_h' % (identifier(self.module), identifier(header.base))
		lines = [
			'// Generated by the host header tool from %s. Do not edit.' % os.path.basename(header.path),
			'#include "UObject/ObjectMacros.h"',
			'#include "UObject/ScriptMacros.h"',
			'',
			'#ifdef %s' % guard,
			'#error "%s.generated.h already included, missing \'#pragma once\' in %s.h"' % (header.base, header.base),
			'#endif',
			'#define %s' % guard,
			'',
		]
		for kind, decl in header.order:
			if kind == 'enum':
				lines += self.enum_header(decl)
			elif kind == 'struct' and not decl.noexport:
				lines += ['struct %s;' % decl.name, 'template<> %s UScriptStruct* StaticStruct<struct %s>();' % (self.api, decl.name), '']
				lines += self.body_macro(fid, decl.body_line, self.struct_body(decl))
			elif kind == 'class':
				lines += ['class %s;' % decl.name, '']
				lines += self.body_macro(fid, decl.body_line, self.class_body(decl))
		lines += ['#undef CURRENT_FILE_ID', '#define CURRENT_FILE_ID %s' % fid, '']
		return '\n'.join(lines)

	def body_macro(self, fid, line, body_lines):
		out = []
		for suffix in ('GENERATED_BODY', 'GENERATED_BODY_LEGACY'):
			out.append('#define %s_%d_%s \\' % (fid, line, suffix))
			body = body_lines(suffix == 'GENERATED_BODY_LEGACY')
			for text in body:
				out.append('\t%s \\' % text)
			out.append('')
			out.append('')
		return out

	def enum_header(self, decl):
		lines = []
		values = ' '.join('op(%s)' % (('%s::%s' % (decl.name, name)) if decl.cpp_form == 'EnumClass' else name) for name, _ in decl.entries)
		lines.append('#define FOREACH_ENUM_%s(op) %s' % (decl.name.upper(), values))
		if decl.cpp_form == 'EnumClass':
			lines.append('enum class %s : %s;' % (decl.name, decl.underlying or 'int'))
			lines.append('template<> %s UEnum* StaticEnum<%s>();' % (self.api, decl.name))
		elif decl.underlying:
			lines.append('enum %s : %s;' % (decl.name, decl.underlying))
			lines.append('template<> %s UEnum* StaticEnum<%s>();' % (self.api, decl.name))
		lines.append('')
		return lines

	def struct_body(self, decl):
		def build(_legacy):
			lines = [
				'friend struct Z_Construct_UScriptStruct_%s_Statics;' % decl.name,
				'static class UScriptStruct* StaticStruct();',
			]
			if decl.super_name:
				lines.append('typedef %s Super;' % decl.super_name)
			return lines
		return build

	def class_body(self, decl):
		def build(legacy):
			name = decl.name
			flags = self.class_flags(decl)
			lines = ['PRAGMA_DISABLE_DEPRECATION_WARNINGS', 'public:']
			lines.append('DECLARE_CLASS(%s, %s, %s, CASTCLASS_None, TEXT("%s"), NO_API)' % (name, decl.super_name, flags, self.package))
			config = self.class_config(decl)
			if config is not None:
				lines.append('static const TCHAR* StaticConfigName() { return TEXT("%s"); }' % config)
			lines.append('friend struct Z_Construct_UClass_%s_Statics;' % name)
			for func in decl.functions:
				if func.kind != 'implementable_event':
					lines.append('static void exec%s(UObject* Context, void* Parms);' % func.name)
			for func in decl.functions:
				lines += self.implementation_declarations(decl, func)
			lines += self.constructor_lines(decl, legacy)
			lines.append('static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) %s(X); }' % name)
			lines.append('private:')
			lines.append('%s(%s&&) = delete;' % (name, name))
			lines.append('%s(const %s&) = delete;' % (name, name))
			lines.append('public:' if legacy else 'private:')
			lines.append('PRAGMA_ENABLE_DEPRECATION_WARNINGS')
			return lines
		return build

	def constructor_lines(self, decl, legacy):
		"""Makes every class constructible both ways, so subclasses may call Super() or Super(ObjectInitializer)."""
		name = decl.name
		has_default = decl.has_default_ctor
		has_initializer = decl.has_initializer_ctor
		if legacy and not has_initializer:
			return ['NO_API %s(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());' % name]
		if not has_default and not has_initializer:
			return ['%s(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {}' % name]
		if not has_initializer:
			return ['%s(const FObjectInitializer& ObjectInitializer) : %s() { (void)ObjectInitializer; }' % (name, name)]
		if not has_default:
			return ['%s() : %s(FObjectInitializer::Get()) {}' % (name, name)]
		return []

	def implementation_declarations(self, decl, func):
		lines = []
		params = ', '.join('%s %s' % (p.type_text, p.name) for p in func.params)
		const = ' const' if func.is_const else ''
		if func.kind in ('native_event', 'rpc'):
			impl = func.name + '_Implementation'
			if impl not in decl.declared_members:
				lines.append('virtual %s %s(%s)%s;' % (func.return_text, impl, params, const))
		if func.kind == 'rpc' and func.validation:
			validate = func.name + '_Validate'
			if validate not in decl.declared_members:
				lines.append('virtual bool %s(%s)%s;' % (validate, params, const))
		return lines

	def class_flags(self, decl):
		flags = []
		for specifier_item in decl.specifiers:
			key = specifier_item.key.lower()
			if key in CLASS_FLAG_SPECIFIERS:
				flags.append(CLASS_FLAG_SPECIFIERS[key])
			if key == 'config':
				flags.append('CLASS_Config')
		if not flags:
			return '0'
		return '(%s)' % ' | '.join(flags)

	def class_config(self, decl):
		for specifier_item in decl.specifiers:
			if specifier_item.key.lower() == 'config':
				if not isinstance(specifier_item.value, str) or not re.match(r'^\w+$', specifier_item.value):
					raise ToolError(decl_path(self, decl), specifier_item.line, "config needs a name such as Game or Engine")
				return specifier_item.value
		return None

	# -- .gen.cpp ---------------------------------------------------------------------------------------------------
	def gen_cpp(self, header):
		lines = ['// Generated by the host header tool from %s. Do not edit.' % os.path.basename(header.path)]
		if not header.order:
			lines.append('// Nothing in this header is registered with the object system.')
			return '\n'.join(lines) + '\n'
		lines += [
			'#include "UObject/GeneratedCppIncludes.h"',
			'#include "%s"' % self.include_path(header),
			'',
			'#pragma GCC diagnostic push',
			'#pragma GCC diagnostic ignored "-Winvalid-offsetof"',
			'',
		]
		class_names = set()
		for kind, decl in header.order:
			if kind in ('class', 'struct'):
				for prop in decl.properties:
					collect_class_names(prop.type, class_names)
				for func in decl.functions:
					collect_class_names(func.return_type, class_names)
					for param in func.params:
						collect_class_names(param.type, class_names)
			if kind == 'delegate':
				for param in decl.params:
					collect_class_names(param.type, class_names)
		for kind, decl in header.order:
			if kind == 'class':
				class_names.add(decl.name)
		for name in sorted(class_names):
			lines.append('class %s;' % name)
			lines.append('UClass* Z_Construct_UClass_%s();' % name)
			lines.append('namespace UE4CodeGen_Private { template<> struct TClassOf<::%s> { static UClass* Get() { return Z_Construct_UClass_%s(); } }; }' % (name, name))
		lines.append('')
		for kind, decl in header.order:
			if kind == 'enum':
				lines += self.enum_cpp(decl)
			elif kind == 'struct':
				lines += self.struct_cpp(decl)
			elif kind == 'class':
				lines += self.class_cpp(decl)
			elif kind == 'delegate':
				lines += self.delegate_cpp(decl)
		lines += ['#pragma GCC diagnostic pop', '']
		return '\n'.join(lines)

	def property_lines(self, owner_expr, container, props):
		lines = []
		for prop in props:
			flags = flags_expr(prop.flags, 'CPF_None')
			rep = cpp_string(prop.rep_notify) if prop.rep_notify else 'nullptr'
			if prop.bitfield:
				lines.append('\tUE4CodeGen_Private::AddBitfieldProperty(%s, TEXT("%s"), %s, %s,' % (owner_expr, prop.name, flags, rep))
				lines.append('\t\t[](const void* Container) -> bool { return static_cast<const %s*>(Container)->%s != 0; },' % (container, prop.name))
				lines.append('\t\t[](void* Container, bool bValue) { static_cast<%s*>(Container)->%s = bValue; });' % (container, prop.name))
				continue
			lines.append('\tUE4CodeGen_Private::AddProperty<decltype(%s::%s)>(%s, TEXT("%s"), %s, STRUCT_OFFSET(%s, %s), %s);'
				% (container, prop.name, owner_expr, prop.name, flags, container, prop.name, rep))
		return lines

	def enum_cpp(self, decl):
		func = 'Z_Construct_UEnum_%s_%s' % (identifier(self.module), decl.name)
		lines = ['UEnum* %s()' % func, '{', '\tstatic UEnum* Singleton = nullptr;', '\tif (!Singleton)', '\t{']
		lines.append('\t\tstatic const UE4CodeGen_Private::FEnumeratorParam Enumerators[] = {')
		for name, display in decl.entries:
			qualified = '%s::%s' % (decl.name, name)
			stored = qualified if decl.cpp_form == 'EnumClass' else name
			value = qualified if decl.cpp_form == 'EnumClass' else name
			lines.append('\t\t\t{ TEXT(%s), (int64)%s, %s },' % (cpp_string(stored), value, ('TEXT(%s)' % cpp_string(display)) if display is not None else 'nullptr'))
		lines.append('\t\t};')
		form = 'UEnum::ECppForm::EnumClass' if decl.cpp_form == 'EnumClass' else 'UEnum::ECppForm::Regular'
		lines.append('\t\tUE4CodeGen_Private::ConstructUEnum(Singleton, TEXT("%s"), TEXT("%s"), %s, Enumerators, UE_ARRAY_COUNT(Enumerators));' % (self.package, decl.name, form))
		lines += ['\t}', '\treturn Singleton;', '}']
		lines.append('template<> UEnum* StaticEnum<%s>() { return %s(); }' % (decl.name, func))
		lines.append('')
		return lines

	def struct_cpp(self, decl):
		name = decl.name
		statics = 'Z_Construct_UScriptStruct_%s_Statics' % name
		lines = ['struct %s' % statics, '{', '\tstatic void AddProperties(UScriptStruct* Struct);', '};', '']
		lines.append('void %s::AddProperties(UScriptStruct* Struct)' % statics)
		lines.append('{')
		lines += self.property_lines('Struct', name, decl.properties)
		if not decl.properties:
			lines.append('\t(void)Struct;')
		lines.append('}')
		lines.append('')
		super_expr = 'nullptr'
		if decl.super_name:
			super_expr = '&UE4CodeGen_Private::GetStruct<%s>' % decl.super_name
		lines.append('UScriptStruct* Z_Construct_UScriptStruct_%s()' % name)
		lines.append('{')
		lines.append('\tstatic UScriptStruct* Singleton = nullptr;')
		lines.append('\tif (!Singleton)')
		lines.append('\t{')
		lines.append('\t\tUE4CodeGen_Private::ConstructUScriptStruct(Singleton, TEXT("%s"), TEXT("%s"), %s, new UScriptStruct::TCppStructOps<%s>(), &%s::AddProperties);'
			% (self.package, strip_prefix(name), super_expr, name, statics))
		lines.append('\t}')
		lines.append('\treturn Singleton;')
		lines.append('}')
		if not decl.noexport:
			lines.append('UScriptStruct* %s::StaticStruct() { return Z_Construct_UScriptStruct_%s(); }' % (name, name))
			lines.append('template<> UScriptStruct* StaticStruct<%s>() { return Z_Construct_UScriptStruct_%s(); }' % (name, name))
		lines.append('')
		return lines

	def parms_struct_name(self, decl, func):
		return 'Z_Parms_%s_%s' % (decl.name, func.name)

	def parms_struct(self, struct_name, params, return_text):
		lines = ['struct %s' % struct_name, '{']
		for param in params:
			lines.append('\t%s %s;' % (decayed(param.type_text), param.name))
		if return_text and return_text != 'void':
			lines.append('\t%s ReturnValue;' % decayed(return_text))
		lines.append('};')
		return lines

	def class_cpp(self, decl):
		name = decl.name
		statics = 'Z_Construct_UClass_%s_Statics' % name
		lines = []
		for func in decl.functions:
			if func.params or func.return_text != 'void':
				lines += self.parms_struct(self.parms_struct_name(decl, func), func.params, func.return_text)
				lines.append('')
		lines.append('struct %s' % statics)
		lines.append('{')
		lines.append('\tstatic void AddProperties(UClass* Class);')
		lines.append('\tstatic void AddFunctions(UClass* Class);')
		lines.append('};')
		lines.append('')
		lines.append('void %s::AddProperties(UClass* Class)' % statics)
		lines.append('{')
		lines += self.property_lines('Class', name, decl.properties)
		if not decl.properties:
			lines.append('\t(void)Class;')
		lines.append('}')
		lines.append('')
		lines.append('void %s::AddFunctions(UClass* Class)' % statics)
		lines.append('{')
		if not decl.functions:
			lines.append('\t(void)Class;')
		for func in decl.functions:
			lines += self.function_registration(decl, func)
		lines.append('}')
		lines.append('')
		for func in decl.functions:
			lines += self.thunk(decl, func)
			lines += self.stub(decl, func)
		config = self.class_config(decl)
		lines.append('UClass* Z_Construct_UClass_%s()' % name)
		lines.append('{')
		lines.append('\tstatic UClass* Singleton = nullptr;')
		lines.append('\tif (!Singleton)')
		lines.append('\t{')
		lines.append('\t\tUE4CodeGen_Private::FClassParams Params;')
		lines.append('\t\tParams.PackageName = TEXT("%s");' % self.package)
		lines.append('\t\tParams.Name = TEXT("%s");' % strip_prefix(name))
		lines.append('\t\tParams.SuperClass = &%s::StaticClass;' % decl.super_name)
		lines.append('\t\tParams.ClassFlags = %s::StaticClassFlags;' % name)
		lines.append('\t\tParams.ConfigName = %s;' % (('TEXT("%s")' % config) if config else 'nullptr'))
		lines.append('\t\tParams.Size = sizeof(%s);' % name)
		lines.append('\t\tParams.Alignment = alignof(%s);' % name)
		lines.append('\t\tParams.Constructor = &%s::__DefaultConstructor;' % name)
		lines.append('\t\tParams.AddReferencedObjects = &%s::AddReferencedObjects;' % name)
		lines.append('\t\tParams.AddProperties = &%s::AddProperties;' % statics)
		lines.append('\t\tParams.AddFunctions = &%s::AddFunctions;' % statics)
		lines.append('\t\tUE4CodeGen_Private::ConstructUClass(Singleton, Params);')
		lines.append('\t}')
		lines.append('\treturn Singleton;')
		lines.append('}')
		lines.append('UClass* %s::GetPrivateStaticClass() { return Z_Construct_UClass_%s(); }' % (name, name))
		lines.append('')
		return lines

	def function_flags(self, func):
		flags = list(func.flags)
		if func.kind == 'native':
			flags += ['FUNC_Native']
			if not func.is_virtual:
				flags.append('FUNC_Final')
		elif func.kind == 'native_event':
			flags += ['FUNC_Native', 'FUNC_Event', 'FUNC_BlueprintEvent']
		elif func.kind == 'implementable_event':
			flags += ['FUNC_Event', 'FUNC_BlueprintEvent']
		elif func.kind == 'rpc':
			flags += ['FUNC_Native', 'FUNC_Event', 'FUNC_Net']
			flags.append({'Server': 'FUNC_NetServer', 'Client': 'FUNC_NetClient', 'NetMulticast': 'FUNC_NetMulticast'}[func.net])
			if func.reliable:
				flags.append('FUNC_NetReliable')
			if func.validation:
				flags.append('FUNC_NetValidate')
		if func.is_static:
			flags += ['FUNC_Static', 'FUNC_Final']
		if func.is_const:
			flags.append('FUNC_Const')
		flags.append({'public': 'FUNC_Public', 'protected': 'FUNC_Protected', 'private': 'FUNC_Private'}[func.access])
		if any('CPF_OutParm' in param_flags(p) for p in func.params) or func.return_text != 'void':
			flags.append('FUNC_HasOutParms')
		if any(p.has_default for p in func.params):
			flags.append('FUNC_HasDefaults')
		return flags_expr(flags, 'FUNC_None')

	def function_registration(self, decl, func):
		parms = self.parms_struct_name(decl, func)
		has_parms = bool(func.params) or func.return_text != 'void'
		native = 'nullptr' if func.kind == 'implementable_event' else '&%s::exec%s' % (decl.name, func.name)
		lines = ['\t{']
		lines.append('\t\tUFunction* Function = UE4CodeGen_Private::AddFunction(Class, TEXT("%s"), %s, %s, %s);'
			% (func.name, self.function_flags(func), native, ('sizeof(%s)' % parms) if has_parms else '0'))
		for param in func.params:
			lines.append('\t\tUE4CodeGen_Private::AddProperty<decltype(%s::%s)>(Function, TEXT("%s"), %s, STRUCT_OFFSET(%s, %s), nullptr);'
				% (parms, param.name, param.name, flags_expr(param_flags(param), 'CPF_Parm'), parms, param.name))
		if func.return_text != 'void':
			lines.append('\t\tUE4CodeGen_Private::AddProperty<decltype(%s::ReturnValue)>(Function, TEXT("ReturnValue"), %s, STRUCT_OFFSET(%s, ReturnValue), nullptr);'
				% (parms, flags_expr(param_flags(None, True), 'CPF_Parm'), parms))
		lines.append('\t\tUE4CodeGen_Private::FinishFunction(Function);')
		lines.append('\t}')
		return lines

	def thunk(self, decl, func):
		if func.kind == 'implementable_event':
			return []
		parms = self.parms_struct_name(decl, func)
		has_parms = bool(func.params) or func.return_text != 'void'
		args = ', '.join('P.%s' % p.name for p in func.params)
		target = func.name + ('_Implementation' if func.kind in ('native_event', 'rpc') else '')
		if func.is_static:
			call = '%s::%s(%s)' % (decl.name, target, args)
		else:
			qualifier = 'const ' if func.is_const else ''
			call = 'static_cast<%s%s*>(Context)->%s(%s)' % (qualifier, decl.name, target, args)
		lines = ['void %s::exec%s(UObject* Context, void* Parms)' % (decl.name, func.name), '{']
		if has_parms:
			lines.append('\t%s& P = *static_cast<%s*>(Parms);' % (parms, parms))
		else:
			lines.append('\t(void)Parms;')
		if func.is_static:
			lines.append('\t(void)Context;')
		if func.kind == 'rpc' and func.validation:
			validate_call = 'static_cast<%s%s*>(Context)->%s_Validate(%s)' % ('const ' if func.is_const else '', decl.name, func.name, args)
			lines.append('\tif (!%s)' % validate_call)
			lines.append('\t{')
			lines.append('\t\treturn;')
			lines.append('\t}')
		if func.return_text != 'void':
			lines.append('\tP.ReturnValue = %s;' % call)
		else:
			lines.append('\t%s;' % call)
		lines.append('}')
		lines.append('')
		return lines

	def stub(self, decl, func):
		if func.kind == 'native':
			return []
		parms = self.parms_struct_name(decl, func)
		has_parms = bool(func.params) or func.return_text != 'void'
		params = ', '.join('%s %s' % (p.type_text, p.name) for p in func.params)
		const = ' const' if func.is_const else ''
		lines = ['%s %s::%s(%s)%s' % (func.return_text, decl.name, func.name, params, const), '{']
		lines.append('\tstatic const FName FunctionName(TEXT("%s"));' % func.name)
		self_expr = 'const_cast<%s*>(this)' % decl.name if func.is_const else 'this'
		if has_parms:
			lines.append('\t%s Parms{};' % parms)
			for param in func.params:
				lines.append('\tParms.%s = %s;' % (param.name, param.name))
			lines.append('\t%s->ProcessEvent(%s->FindFunctionChecked(FunctionName), &Parms);' % (self_expr, self_expr))
			for param in func.params:
				if param.type.reference and not param.type.const:
					lines.append('\t%s = Parms.%s;' % (param.name, param.name))
			if func.return_text != 'void':
				lines.append('\treturn Parms.ReturnValue;')
		else:
			lines.append('\t%s->ProcessEvent(%s->FindFunctionChecked(FunctionName), nullptr);' % (self_expr, self_expr))
		lines.append('}')
		lines.append('')
		return lines

	def delegate_cpp(self, decl):
		signature = strip_prefix(decl.name) + '__DelegateSignature'
		func = 'Z_Construct_UDelegateFunction_%s_%s' % (identifier(self.module), signature)
		parms = '%s::FParms' % decl.name
		has_parms = bool(decl.params) or decl.return_text
		flags = ['FUNC_Public', 'FUNC_Delegate']
		if decl.multicast:
			flags.append('FUNC_MulticastDelegate')
		if any(p.type.reference and not p.type.const for p in decl.params) or decl.return_text:
			flags.append('FUNC_HasOutParms')
		lines = ['UFunction* %s()' % func, '{', '\tstatic UFunction* Singleton = nullptr;', '\tif (!Singleton)', '\t{']
		lines.append('\t\tUFunction* Function = UE4CodeGen_Private::ConstructDelegateSignature(Singleton, TEXT("%s"), TEXT("%s"), %s, %s);'
			% (self.package, signature, flags_expr(flags, 'FUNC_None'), ('sizeof(%s)' % parms) if has_parms else '0'))
		for param in decl.params:
			lines.append('\t\tUE4CodeGen_Private::AddProperty<decltype(%s::%s)>(Function, TEXT("%s"), %s, STRUCT_OFFSET(%s, %s), nullptr);'
				% (parms, param.name, param.name, flags_expr(param_flags(param), 'CPF_Parm'), parms, param.name))
		if decl.return_text:
			lines.append('\t\tUE4CodeGen_Private::AddProperty<decltype(%s::ReturnValue)>(Function, TEXT("ReturnValue"), %s, STRUCT_OFFSET(%s, ReturnValue), nullptr);'
				% (parms, flags_expr(param_flags(None, True), 'CPF_Parm'), parms))
		lines.append('\t\tUE4CodeGen_Private::FinishFunction(Function);')
		lines += ['\t}', '\treturn Singleton;', '}']
		lines.append('UFunction* %s::GetSignatureFunction() { return %s(); }' % (decl.name, func))
		lines.append('')
		return lines

	# -- .init.gen.cpp ----------------------------------------------------------------------------------------
	def init_cpp(self):
		lines = ['// Generated by the host header tool for the script package %s. Do not edit.' % self.package,
			'#include "UObject/GeneratedCppIncludes.h"', '']
		classes, structs, enums, delegates = [], [], [], []
		for header in self.headers:
			for kind, decl in header.order:
				if kind == 'class':
					classes.append('Z_Construct_UClass_%s' % decl.name)
				elif kind == 'struct':
					structs.append('Z_Construct_UScriptStruct_%s' % decl.name)
				elif kind == 'enum':
					enums.append('Z_Construct_UEnum_%s_%s' % (identifier(self.module), decl.name))
				elif kind == 'delegate':
					delegates.append('Z_Construct_UDelegateFunction_%s_%s__DelegateSignature' % (identifier(self.module), strip_prefix(decl.name)))
		for name in classes:
			lines.append('UClass* %s();' % name)
		for name in structs:
			lines.append('UScriptStruct* %s();' % name)
		for name in enums:
			lines.append('UEnum* %s();' % name)
		for name in delegates:
			lines.append('UFunction* %s();' % name)
		lines.append('')
		lines.append('namespace')
		lines.append('{')
		args = []
		for kind, names, ctype in (('Classes', classes, 'UE4CodeGen_Private::FClassConstructFn'),
				('Structs', structs, 'UE4CodeGen_Private::FStructConstructFn'),
				('Enums', enums, 'UE4CodeGen_Private::FEnumConstructFn'),
				('Delegates', delegates, 'UE4CodeGen_Private::FFunctionConstructFn')):
			if names:
				lines.append('\tconst %s %s[] = {' % (ctype, kind))
				for name in names:
					lines.append('\t\t&%s,' % name)
				lines.append('\t};')
				args.append('%s, UE_ARRAY_COUNT(%s)' % (kind, kind))
			else:
				args.append('nullptr, 0')
		lines.append('\tUE4CodeGen_Private::FPackageRegistrar Registrar(TEXT("%s"), %s);' % (self.package, ', '.join(args)))
		lines.append('}')
		lines.append('')
		return '\n'.join(lines)


def decl_path(generator, decl):
	for header in generator.headers:
		for _, other in header.order:
			if other is decl:
				return header.path
	return generator.module


# ---------------------------------------------------------------------------------------------------------------
# Entry point
# ---------------------------------------------------------------------------------------------------------------

def parse_header(path):
	try:
		with open(path, encoding='utf-8') as handle:
			source = handle.read()
	except OSError as error:
		raise ToolError(path, 1, "cannot read header: %s" % error.strerror)
	source = strip_comments(source)
	source = strip_preprocessor(path, source)
	tokens = tokenize(path, source)
	header = HeaderInfo(path)
	Parser(path, tokens).parse_file(header)
	return header


def validate_module(headers):
	seen_bases = {}
	seen_types = {}
	for header in headers:
		if header.base in seen_bases:
			raise ToolError(header.path, 1, "another reflected header of this module is also named %s.h (%s)" % (header.base, seen_bases[header.base]))
		seen_bases[header.base] = header.path
		for kind, decl in header.order:
			if decl.name in seen_types:
				raise ToolError(header.path, decl.line, "%s is declared twice in this module" % decl.name)
			seen_types[decl.name] = header.path
			if kind == 'class':
				check_class_members(header.path, decl)
			if kind == 'struct':
				check_struct_members(header.path, decl)


def check_class_members(path, decl):
	names = set()
	for prop in decl.properties:
		if prop.name in names:
			raise ToolError(path, prop.line, "property %s is declared twice" % prop.name)
		names.add(prop.name)
	for func in decl.functions:
		if func.name in names:
			raise ToolError(path, func.line, "%s is both a property and a function" % func.name)
	for prop in decl.properties:
		if prop.rep_notify and prop.rep_notify not in decl.declared_members and prop.rep_notify not in [f.name for f in decl.functions]:
			raise ToolError(path, prop.line, "ReplicatedUsing function %s is not declared in %s" % (prop.rep_notify, decl.name))


def check_struct_members(path, decl):
	names = set()
	for prop in decl.properties:
		if prop.name in names:
			raise ToolError(path, prop.line, "property %s is declared twice" % prop.name)
		names.add(prop.name)


def write_if_changed(path, content):
	try:
		with open(path, encoding='utf-8') as handle:
			if handle.read() == content:
				return
	except OSError:
		pass
	with open(path, 'w', encoding='utf-8') as handle:
		handle.write(content)


def main(argv):
	parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
	parser.add_argument('--module', required=True)
	parser.add_argument('--module-dir', required=True)
	parser.add_argument('--output', required=True)
	parser.add_argument('--headers', required=True, help='file listing one header path per line')
	args = parser.parse_args(argv)

	try:
		with open(args.headers, encoding='utf-8') as handle:
			paths = [line.strip() for line in handle if line.strip()]
	except OSError as error:
		print("%s:1: error: cannot read header list: %s" % (args.headers, error.strerror), file=sys.stderr)
		return 1

	outputs = {}
	try:
		headers = [parse_header(path) for path in paths]
		validate_module(headers)
		generator = ModuleGenerator(args.module, headers, args.module_dir)
		for header in headers:
			outputs[header.base + '.generated.h'] = generator.generated_header(header)
			outputs[header.base + '.gen.cpp'] = generator.gen_cpp(header)
		outputs[args.module + '.init.gen.cpp'] = generator.init_cpp()
	except ToolError as error:
		print("%s:%d: error: %s" % (error.path, error.line, error.reason), file=sys.stderr)
		return 1

	os.makedirs(args.output, exist_ok=True)
	for name, content in outputs.items():
		write_if_changed(os.path.join(args.output, name), content)
	return 0


if __name__ == '__main__':
	sys.exit(main(sys.argv[1:]))
