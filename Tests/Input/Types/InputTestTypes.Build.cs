using UnrealBuildTool;

// Host-only module: built by the host CMake build for tests, never by the engine's tools.
public class InputTestTypes : ModuleRules
{
	public InputTestTypes(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"InputCore",
			"Engine"
		});
	}
}
