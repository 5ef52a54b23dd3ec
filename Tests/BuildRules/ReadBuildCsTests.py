#!/usr/bin/env python3
"""Runs the Build.cs reader on small rules files and checks the lists it prints, or how it refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

READER = None


def rules(module, body):
	return 'using UnrealBuildTool;\n\npublic class %s : ModuleRules\n{\n\tpublic %s(ReadOnlyTargetRules Target) : base(Target)\n\t{\n%s\n\t}\n}\n' % (module, module, body)


def run_reader(source, module='Sample', deps=None):
	with tempfile.TemporaryDirectory() as folder:
		path = os.path.join(folder, module + '.Build.cs')
		with open(path, 'w', encoding='utf-8') as handle:
			handle.write(source)
		command = [sys.executable, READER, '--module', module, '--build-cs', path]
		if deps is not None:
			command += ['--deps'] + deps
		return subprocess.run(command, capture_output=True, text=True)


class ReadsDependencies(unittest.TestCase):
	def lists(self, source, **kwargs):
		result = run_reader(source, **kwargs)
		self.assertEqual(result.returncode, 0, result.stderr)
		return result.stdout.split('\n')[:2]

	def test_public_and_private_lists_in_file_order(self):
		body = '''
		PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject", });
		PrivateDependencyModuleNames.Add("Engine");
		PublicDependencyModuleNames.Add("DeveloperSettings");
		PrivateDependencyModuleNames.AddRange(new string[]
		{
			"Slate",
			"SlateCore"
		});'''
		self.assertEqual(self.lists(rules('Sample', body)), ['Core;CoreUObject;DeveloperSettings', 'Engine;Slate;SlateCore'])

	def test_commented_names_are_not_dependencies(self):
		body = '''
		// PublicDependencyModuleNames.Add("Gone");
		PublicDependencyModuleNames.AddRange(new string[] { "Core" /*, "AlsoGone" */ });
		/* PrivateDependencyModuleNames.Add("StillGone"); */'''
		self.assertEqual(self.lists(rules('Sample', body)), ['Core', ''])

	def test_no_dependencies_prints_two_empty_lists(self):
		self.assertEqual(self.lists(rules('Sample', '\t\tPCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;')), ['', ''])

	def test_deps_naming_the_same_modules_in_another_order_agree(self):
		body = '\t\tPublicDependencyModuleNames.AddRange(new string[] { "Core", "Engine" });\n\t\tPrivateDependencyModuleNames.Add("Slate");'
		self.assertEqual(self.lists(rules('Sample', body), deps=['Slate', 'Engine', 'Core']), ['Core;Engine', 'Slate'])

	def test_private_include_paths_are_made_absolute_from_the_rules_folder(self):
		body = '''
		PrivateIncludePaths.Add(Path.Combine(ModuleDirectory, "..", "Other", "Private"));
		// PrivateIncludePaths.Add(Path.Combine(ModuleDirectory, "Gone"));
		PrivateIncludePaths.Add(Path.Combine(ModuleDirectory, "Internal"));'''
		with tempfile.TemporaryDirectory() as folder:
			module_dir = os.path.join(folder, 'Sample')
			os.mkdir(module_dir)
			path = os.path.join(module_dir, 'Sample.Build.cs')
			with open(path, 'w', encoding='utf-8') as handle:
				handle.write(rules('Sample', body))
			result = subprocess.run([sys.executable, READER, '--module', 'Sample', '--build-cs', path], capture_output=True, text=True)
			self.assertEqual(result.returncode, 0, result.stderr)
			expected = [os.path.join(folder, 'Other', 'Private'), os.path.join(module_dir, 'Internal')]
			self.assertEqual(result.stdout.split('\n')[2], ';'.join(expected))

	def test_no_include_paths_prints_an_empty_third_line(self):
		result = run_reader(rules('Sample', '\t\tPublicDependencyModuleNames.Add("Core");'))
		self.assertEqual(result.stdout, 'Core\n\n\n')


class Refuses(unittest.TestCase):
	CASES = [
		('other list', '\t\tPublicIncludePathModuleNames.Add("Core");', 'is not read by the host build'),
		('list from a variable', '\t\tPublicDependencyModuleNames.AddRange(Names);', 'cannot read this use of PublicDependencyModuleNames'),
		('name that is no string', '\t\tPublicDependencyModuleNames.AddRange(new string[] { "Core", Other });', 'cannot read module name Other'),
		('name given twice', '\t\tPublicDependencyModuleNames.Add("Core");\n\t\tPrivateDependencyModuleNames.Add("Core");', 'module Core is named twice (first on line 7)'),
		('module naming itself', '\t\tPrivateDependencyModuleNames.Add("Sample");', 'names itself'),
		('other include list', '\t\tPublicIncludePaths.Add(Path.Combine(ModuleDirectory, "Inc"));', 'only PrivateIncludePaths is'),
		('include path from a variable', '\t\tPrivateIncludePaths.Add(SomePath);', 'cannot read this use of PrivateIncludePaths'),
	]

	def test_unreadable_forms_stop_with_file_line_and_reason(self):
		for label, body, reason in self.CASES:
			with self.subTest(label):
				result = run_reader(rules('Sample', body))
				self.assertEqual(result.returncode, 1)
				self.assertEqual(result.stdout, '')
				self.assertRegex(result.stderr, r'Sample\.Build\.cs:\d+: error: ')
				self.assertIn(reason, result.stderr)

	def test_rules_class_of_another_name(self):
		result = run_reader(rules('Other', ''), module='Sample')
		self.assertEqual(result.returncode, 1)
		self.assertIn("declares no rules class 'Sample : ModuleRules'", result.stderr)

	def test_deps_that_differ_say_which_names_differ(self):
		body = '\t\tPublicDependencyModuleNames.AddRange(new string[] { "Core", "Engine" });'
		result = run_reader(rules('Sample', body), deps=['Core', 'UMG'])
		self.assertEqual(result.returncode, 1)
		self.assertIn('the DEPS of ue_add_module(Sample) differ', result.stderr)
		self.assertIn('missing from DEPS: Engine', result.stderr)
		self.assertIn('not in the Build.cs: UMG', result.stderr)

	def test_missing_file(self):
		with tempfile.TemporaryDirectory() as folder:
			result = subprocess.run([sys.executable, READER, '--module', 'Sample', '--build-cs', os.path.join(folder, 'Sample.Build.cs')],
				capture_output=True, text=True)
		self.assertEqual(result.returncode, 1)
		self.assertIn('cannot read', result.stderr)


if __name__ == '__main__':
	READER = sys.argv.pop(1)
	unittest.main()
