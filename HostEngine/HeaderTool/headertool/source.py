"""Source preparation: comments, preprocessor lines and tokens."""

import re

from .errors import ToolError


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
