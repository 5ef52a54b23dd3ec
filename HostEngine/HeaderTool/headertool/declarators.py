"""Reading types, parameter lists and specifier lists out of runs of tokens."""

import re

from .errors import ToolError
from .model import CONTAINER_TEMPLATES, OBJECT_TEMPLATES, ParamDecl, Specifier, TypeRef


MULTI_WORD_TYPES = {'unsigned', 'signed', 'long', 'short'}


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
