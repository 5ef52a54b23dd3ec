"""Declarations found in a header, the type vocabulary both reading and writing share, and the checks that span
one module's headers."""

import os

from .errors import ToolError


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


OBJECT_TEMPLATES = {'TSubclassOf', 'TWeakObjectPtr', 'TSoftObjectPtr', 'TSoftClassPtr'}
CONTAINER_TEMPLATES = {'TArray': 1, 'TSet': 1, 'TMap': 2}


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
