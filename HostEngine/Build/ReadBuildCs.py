#!/usr/bin/env python3
"""Reads the dependency module names and private include paths of one module from its <Name>.Build.cs.

Prints three lines, the public and the private dependency names and the private include paths, each a CMake list
("Core;CoreUObject"; an empty line for none). Understood forms, in any number and order:

	PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject" });
	PrivateDependencyModuleNames.Add("Engine");
	PrivateIncludePaths.Add(Path.Combine(ModuleDirectory, "..", "Other", "Private"));

An include path is made absolute from the folder of the Build.cs (the engine's ModuleDirectory).

Any other use of a *ModuleNames list, a module named twice, a module that names itself or a rules class named
otherwise than the module stops with "<file>:<line>: error: <reason>" and exit code 1, so the build never links
a list the tool misread. With --deps, the names given there (the CMake call's own list) must be the same set as
the Build.cs names, or the run stops and says which names differ.
"""

import argparse
import os
import re
import sys

LISTS = {'PublicDependencyModuleNames': 0, 'PrivateDependencyModuleNames': 1}

# Comments and strings in one pass, so that "//" inside a string is not taken for a comment.
COMMENT_OR_STRING_RE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"', re.DOTALL)
LIST_USE_RE = re.compile(r'\b(\w+ModuleNames)\b')
ADD_RANGE_RE = re.compile(r'\s*\.\s*AddRange\s*\(\s*new\s*(?:string\s*)?\[\s*\]\s*\{(?P<names>[^{}]*)\}\s*\)\s*;')
ADD_RE = re.compile(r'\s*\.\s*Add\s*\(\s*(?P<names>"[^"\n]*")\s*\)\s*;')
NAME_ITEM_RE = re.compile(r'^\s*"(\w+)"\s*$')
INCLUDE_USE_RE = re.compile(r'\b(\w+IncludePaths)\b')
INCLUDE_ADD_RE = re.compile(r'\s*\.\s*Add\s*\(\s*Path\s*\.\s*Combine\s*\(\s*ModuleDirectory\s*(?P<parts>(?:,\s*"[^"\n]*"\s*)+)\)\s*\)\s*;')
PATH_PART_RE = re.compile(r'"([^"\n]*)"')


class BuildCsError(Exception):
	def __init__(self, line, reason):
		super().__init__(reason)
		self.line = line
		self.reason = reason


def strip_comments(source):
	"""Blanks comments, keeping their newlines so that line numbers stay true."""
	def blank(match):
		text = match.group(0)
		return text if text.startswith('"') else '\n' * text.count('\n')
	return COMMENT_OR_STRING_RE.sub(blank, source)


def line_of(source, offset):
	return source.count('\n', 0, offset) + 1


def read_names(text, line):
	items = text.split(',')
	if items and not items[-1].strip():
		items.pop()
	names = []
	for item in items:
		match = NAME_ITEM_RE.match(item)
		if not match:
			raise BuildCsError(line, "cannot read module name %s" % item.strip())
		names.append(match.group(1))
	return names


def read_dependencies(source, module):
	"""Returns ([public names], [private names]) in the order the file gives them."""
	source = strip_comments(source)
	if not re.search(r'\bclass\s+%s\s*:\s*ModuleRules\b' % re.escape(module), source):
		raise BuildCsError(1, "declares no rules class '%s : ModuleRules'" % module)
	found = ([], [])
	seen = {}
	for use in LIST_USE_RE.finditer(source):
		line = line_of(source, use.start())
		list_name = use.group(1)
		if list_name not in LISTS:
			raise BuildCsError(line, "%s is not read by the host build; only %s are" % (list_name, ' and '.join(LISTS)))
		call = ADD_RANGE_RE.match(source, use.end()) or ADD_RE.match(source, use.end())
		if not call:
			raise BuildCsError(line, "cannot read this use of %s: write .AddRange(new string[] { \"A\", \"B\" }); or .Add(\"A\");" % list_name)
		for name in read_names(call.group('names'), line):
			if name == module:
				raise BuildCsError(line, "module %s names itself as a dependency" % module)
			if name in seen:
				raise BuildCsError(line, "module %s is named twice (first on line %d)" % (name, seen[name]))
			seen[name] = line
			found[LISTS[list_name]].append(name)
	return found


def read_include_paths(source, module_dir):
	"""Returns the private include paths, absolute, in the order the file gives them."""
	source = strip_comments(source)
	paths = []
	for use in INCLUDE_USE_RE.finditer(source):
		line = line_of(source, use.start())
		if use.group(1) != 'PrivateIncludePaths':
			raise BuildCsError(line, "%s is not read by the host build; only PrivateIncludePaths is" % use.group(1))
		call = INCLUDE_ADD_RE.match(source, use.end())
		if not call:
			raise BuildCsError(line, 'cannot read this use of PrivateIncludePaths: write .Add(Path.Combine(ModuleDirectory, "A", "B"));')
		parts = PATH_PART_RE.findall(call.group('parts'))
		paths.append(os.path.normpath(os.path.join(module_dir, *parts)))
	return paths


def compare_with_deps(module, path, given, found):
	"""Returns the reason the CMake call's DEPS list differs from the Build.cs, or None when they agree."""
	named = set(found[0]) | set(found[1])
	missing = [name for name in found[0] + found[1] if name not in given]
	extra = [name for name in given if name not in named]
	if not missing and not extra:
		return None
	parts = []
	if missing:
		parts.append("missing from DEPS: %s" % ' '.join(missing))
	if extra:
		parts.append("not in the Build.cs: %s" % ' '.join(extra))
	return ("the DEPS of ue_add_module(%s) differ from %s (%s). The Build.cs is what the build links: "
		"drop DEPS or make it name the same modules." % (module, path, '; '.join(parts)))


def main(argv):
	parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
	parser.add_argument('--module', required=True)
	parser.add_argument('--build-cs', required=True)
	parser.add_argument('--deps', nargs='*', help='the module list the CMake call gives, to be checked against the file')
	args = parser.parse_args(argv)

	try:
		with open(args.build_cs, encoding='utf-8') as handle:
			source = handle.read()
		found = read_dependencies(source, args.module)
		include_paths = read_include_paths(source, os.path.dirname(os.path.abspath(args.build_cs)))
	except OSError as error:
		print("%s:1: error: cannot read: %s" % (args.build_cs, error.strerror), file=sys.stderr)
		return 1
	except BuildCsError as error:
		print("%s:%d: error: %s" % (args.build_cs, error.line, error.reason), file=sys.stderr)
		return 1

	if args.deps is not None:
		reason = compare_with_deps(args.module, args.build_cs, args.deps, found)
		if reason:
			print("%s:1: error: %s" % (args.build_cs, reason), file=sys.stderr)
			return 1

	print(';'.join(found[0]))
	print(';'.join(found[1]))
	print(';'.join(include_paths))
	return 0


if __name__ == '__main__':
	sys.exit(main(sys.argv[1:]))
