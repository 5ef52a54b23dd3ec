using UnrealBuildTool;

// Host-only module: reflected subclasses of the HUD's widget bases for the HUD tests.
public class NeedsHudTestTypes : ModuleRules
{
	public NeedsHudTestTypes(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"SlateCore",
			"Slate",
			"UMG",
			"PellmoorNeeds"
		});
	}
}
