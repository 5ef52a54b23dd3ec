using UnrealBuildTool;

public class PellmoorNeeds : ModuleRules
{
	public PellmoorNeeds(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;
		CppStandard = CppStandardVersion.Cpp17;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"InputCore",
			"DeveloperSettings",
			"UMG",
			"Slate",
			"SlateCore"
		});
	}
}
