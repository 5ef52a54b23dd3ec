using UnrealBuildTool;

// Host only: the plain view of a world drawn under the UI (the ground, collision shapes and lights).
public class HostWorldRenderer : ModuleRules
{
	public HostWorldRenderer(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"HostSlateRenderer"
		});
	}
}
