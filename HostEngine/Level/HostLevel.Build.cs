using UnrealBuildTool;

// Host only: reads the project's text content (maps and assets) into worlds and the asset registry.
public class HostLevel : ModuleRules
{
	public HostLevel(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine"
		});
	}
}
