using UnrealBuildTool;

// Host-only module: built by the host CMake build for tests, never by the engine's tools.
public class ExampleTestTypes : ModuleRules
{
	public ExampleTestTypes(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"InputCore",
			"Engine",
			"PellmoorNeeds"
		});
	}
}
