using UnrealBuildTool;

// Host-only module: reflected widgets used by the host's UMG tests.
public class UMGTestTypes : ModuleRules
{
	public UMGTestTypes(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"SlateCore",
			"Slate",
			"UMG"
		});
	}
}
