using System.IO;
using UnrealBuildTool;

public class PellmoorDemo : ModuleRules
{
	public PellmoorDemo(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;
		CppStandard = CppStandardVersion.Cpp17;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"PellmoorNeeds",
			"UMG",
			"Slate",
			"SlateCore"
		});

		// The tour reads the plugin's example consumable, whose header is private to the plugin.
		PrivateIncludePaths.Add(Path.Combine(ModuleDirectory, "..", "..", "Plugins", "PellmoorNeeds", "Source", "PellmoorNeeds", "Private"));
	}
}
