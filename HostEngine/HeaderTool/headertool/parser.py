"""Reading one header into the model: its classes, structs, enums, delegates and their members."""

import re

from .declarators import (angle_depth_before, current_depth, first_index, join_tokens, matching,
	paren_contents, parse_params, parse_type, split_specifiers, split_top_level, validate_property_type)
from .errors import ToolError
from .model import ClassDecl, DelegateDecl, EnumDecl, FunctionDecl, HeaderInfo, ParamDecl, PropertyDecl
from .source import strip_comments, strip_preprocessor, tokenize
from .specifiers import CLASS_SPECIFIERS, ENUM_SPECIFIERS, FUNCTION_SPECIFIERS, PROPERTY_SPECIFIERS, STRUCT_SPECIFIERS


# Engine enums whose names predate the E prefix; every other reflected enum must carry it.
UNPREFIXED_ENGINE_ENUMS = {'TextureFilter', 'TextureAddress', 'TextureGroup'}

STORAGE_SKIP = {'inline', 'FORCEINLINE', 'FORCENOINLINE', 'explicit', 'constexpr', 'UE_NODISCARD'}

DELEGATE_COUNTS = {
	'': 0, '_OneParam': 1, '_TwoParams': 2, '_ThreeParams': 3, '_FourParams': 4, '_FiveParams': 5,
	'_SixParams': 6, '_SevenParams': 7, '_EightParams': 8, '_NineParams': 9,
}
DELEGATE_RE = re.compile(r'^DECLARE_DYNAMIC_(MULTICAST_)?DELEGATE(_RetVal)?(_OneParam|_TwoParams|_ThreeParams|_FourParams|'
	r'_FiveParams|_SixParams|_SevenParams|_EightParams|_NineParams)?$')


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
		if not decl.name.startswith('E') and decl.name not in UNPREFIXED_ENGINE_ENUMS:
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
