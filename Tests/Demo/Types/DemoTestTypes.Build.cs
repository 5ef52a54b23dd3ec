using UnrealBuildTool;

// Host-only module: built by the host CMake build for tests, never by the engine's tools.
public class DemoTestTypes : ModuleRules
{
	public DemoTestTypes(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"PellmoorNeeds"
		});
	}
}
