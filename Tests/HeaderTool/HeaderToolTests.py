#!/usr/bin/env python3
"""Runs the host header tool on the fixture headers and checks what it writes, or how it refuses."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

TOOL = None
FIXTURES = None
PYTHON = sys.executable


def run_tool(headers, output_dir, module='ToolSample'):
	with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as listing:
		listing.write('\n'.join(headers) + ('\n' if headers else ''))
		list_path = listing.name
	try:
		result = subprocess.run([PYTHON, TOOL, '--module', module, '--module-dir', os.path.join(FIXTURES, 'Valid'), '--output', output_dir, '--headers', list_path],
			capture_output=True, text=True)
	finally:
		os.unlink(list_path)
	return result


def read(path):
	with open(path, encoding='utf-8') as handle:
		return handle.read()


class ValidHeaders(unittest.TestCase):
	@classmethod
	def setUpClass(cls):
		cls.output = tempfile.mkdtemp(prefix='HostHeaderToolValid')
		cls.headers = [os.path.join(FIXTURES, 'Valid', name) for name in ('ToolSample.h', 'ToolClass.h', 'OnlyDefines.h')]
		cls.result = run_tool(cls.headers, cls.output)

	def test_succeeds_and_writes_every_output(self):
		self.assertEqual(self.result.returncode, 0, self.result.stderr)
		self.assertEqual(self.result.stderr, '')
		expected = {'ToolSample.init.gen.cpp'}
		for base in ('ToolSample', 'ToolClass', 'OnlyDefines'):
			expected |= {base + '.generated.h', base + '.gen.cpp'}
		self.assertEqual(set(os.listdir(self.output)), expected)

	def test_header_with_only_definitions_gets_empty_outputs(self):
		gen_cpp = read(os.path.join(self.output, 'OnlyDefines.gen.cpp'))
		self.assertNotIn('#include', gen_cpp)
		self.assertNotIn('GENERATED_BODY', read(os.path.join(self.output, 'OnlyDefines.generated.h')))

	def test_package_lists_exactly_the_declared_types_in_order(self):
		init = read(os.path.join(self.output, 'ToolSample.init.gen.cpp'))
		constructed = re.findall(r'^\t\t&(Z_Construct_\w+),$', init, re.MULTILINE)
		self.assertEqual(constructed, [
			'Z_Construct_UClass_UToolClass',
			'Z_Construct_UScriptStruct_FToolSampleEntry',
			'Z_Construct_UEnum_ToolSample_EToolSampleKind',
			'Z_Construct_UDelegateFunction_ToolSample_ToolSampleSignature__DelegateSignature',
		])
		self.assertIn('TEXT("/Script/ToolSample")', init)

	def test_body_macros_are_keyed_by_the_line_of_the_generated_body(self):
		generated = read(os.path.join(self.output, 'ToolClass.generated.h'))
		self.assertIn('#define FID_ToolSample_ToolClass_h_10_GENERATED_BODY \\', generated)
		self.assertIn('#define CURRENT_FILE_ID FID_ToolSample_ToolClass_h', generated)
		sample = read(os.path.join(self.output, 'ToolSample.generated.h'))
		self.assertIn('#define FID_ToolSample_ToolSample_h_30_GENERATED_BODY \\', sample)
		self.assertIn('enum class EToolSampleKind : uint8;', sample)

	def test_markup_in_comments_strings_definitions_and_editor_blocks_is_ignored(self):
		everything = ''.join(read(os.path.join(self.output, name)) for name in os.listdir(self.output))
		for absent in ('CommentedOut', 'NotAProperty', 'EditorOnly', 'UCLASS_LOOKALIKE'):
			self.assertNotIn(absent, everything)
		gen_cpp = read(os.path.join(self.output, 'ToolClass.gen.cpp'))
		for present in ('TEXT("PrivateByDefault")', 'TEXT("Speed")', 'TEXT("Count")', 'AddBitfieldProperty(Class, TEXT("bBit")'):
			self.assertIn(present, gen_cpp)

	def test_generated_body_declares_only_missing_implementations(self):
		generated = read(os.path.join(self.output, 'ToolClass.generated.h'))
		self.assertIn('virtual void ServerDo_Implementation(int32 Value, const FString& Why);', generated)
		self.assertIn('virtual bool ServerDo_Validate(int32 Value, const FString& Why);', generated)
		self.assertNotIn('Describe_Implementation', generated)
		self.assertIn('UToolClass() : UToolClass(FObjectInitializer::Get()) {}', generated)

	def test_functions_get_flags_thunks_and_stubs(self):
		gen_cpp = read(os.path.join(self.output, 'ToolClass.gen.cpp'))
		self.assertRegex(gen_cpp, r'AddFunction\(Class, TEXT\("ServerDo"\), [^;]*FUNC_Net \| FUNC_NetServer \| FUNC_NetReliable \| FUNC_NetValidate')
		self.assertRegex(gen_cpp, r'AddFunction\(Class, TEXT\("Listed"\), [^;]*FUNC_Static[^;]*FUNC_Protected[^;]*FUNC_HasDefaults')
		self.assertIn('FText UToolClass::Describe(TArray<FName>& Names) const', gen_cpp)
		self.assertIn('Names = Parms.Names;', gen_cpp)
		self.assertIn('if (!static_cast<UToolClass*>(Context)->ServerDo_Validate(P.Value, P.Why))', gen_cpp)
		self.assertIn('CPF_Parm | CPF_OutParm | CPF_ReferenceParm', gen_cpp)
		self.assertIn('TEXT("OnRep_Count")', gen_cpp)

	def test_unchanged_outputs_are_not_rewritten(self):
		path = os.path.join(self.output, 'ToolClass.gen.cpp')
		os.utime(path, (1000000000, 1000000000))
		again = run_tool(self.headers, self.output)
		self.assertEqual(again.returncode, 0, again.stderr)
		self.assertEqual(os.stat(path).st_mtime, 1000000000)


class EmptyHeaderList(unittest.TestCase):
	def test_writes_an_empty_package(self):
		output = tempfile.mkdtemp(prefix='HostHeaderToolEmpty')
		result = run_tool([], output, module='Nothing')
		self.assertEqual(result.returncode, 0, result.stderr)
		self.assertEqual(os.listdir(output), ['Nothing.init.gen.cpp'])
		self.assertIn('Registrar(TEXT("/Script/Nothing"), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);', read(os.path.join(output, 'Nothing.init.gen.cpp')))


ERRORS = [
	('UnknownSpecifier.h', 9, "unknown UPROPERTY specifier 'EditEverywhere'"),
	('PropertyOutsideClass.h', 6, 'UPROPERTY outside of a UCLASS or USTRUCT body'),
	('MissingBody.h', 5, 'struct FNoBody has no GENERATED_BODY()'),
	('UnsupportedType.h', 10, "unsupported template type 'TUniquePtr'"),
	('NestedContainer.h', 10, 'nested containers cannot be reflected'),
	('NamespacedEnum.h', 5, 'namespaced enums are not supported; use enum class'),
	('TwoDeclarators.h', 10, 'declare one reflected property per statement'),
	('OverloadedFunction.h', 13, 'UFUNCTION Do is declared twice'),
	('UnnamedParameter.h', 11, 'parameters of UFUNCTIONs need a type and a name'),
	('MissingRepNotify.h', 9, 'ReplicatedUsing function OnRep_Missing is not declared in UMissingNotify'),
]


class BrokenHeaders(unittest.TestCase):
	def test_each_stops_with_file_line_and_reason_and_writes_nothing(self):
		valid = os.path.join(FIXTURES, 'Valid', 'ToolSample.h')
		for name, line, reason in ERRORS:
			with self.subTest(header=name):
				output = tempfile.mkdtemp(prefix='HostHeaderToolError')
				header = os.path.join(FIXTURES, 'Errors', name)
				result = run_tool([valid, header], output)
				self.assertEqual(result.returncode, 1)
				self.assertEqual(result.stderr, '%s:%d: error: %s\n' % (header, line, reason))
				self.assertEqual(os.listdir(output), [])

	def test_two_headers_with_the_same_name_are_refused(self):
		output = tempfile.mkdtemp(prefix='HostHeaderToolDuplicate')
		header = os.path.join(FIXTURES, 'Valid', 'ToolClass.h')
		result = run_tool([header, header], output)
		self.assertEqual(result.returncode, 1)
		self.assertRegex(result.stderr, r'ToolClass\.h:1: error: another reflected header of this module is also named ToolClass\.h')


if __name__ == '__main__':
	TOOL = sys.argv[1]
	FIXTURES = sys.argv[2]
	unittest.main(argv=[sys.argv[0]], verbosity=2)
