using UnrealBuildTool;

// Host-only module: built by the host CMake build for tests, never by the engine's tools.
public class SaveGameTestTypes : ModuleRules
{
	public SaveGameTestTypes(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine"
		});
	}
}
