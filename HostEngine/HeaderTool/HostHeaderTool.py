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

The stages live in the package headertool/ beside this script (its __init__ lists them); this script only
reads the command line, runs them and writes the files.
"""

import argparse
import os
import sys

from headertool.errors import ToolError
from headertool.generator import ModuleGenerator
from headertool.model import validate_module
from headertool.parser import parse_header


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
