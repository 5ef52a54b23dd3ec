using UnrealBuildTool;

// Host only: plays the demo project without a window: its default map in a standalone game or as the client of a
// dedicated server, its frames drawn in software, a scripted player walking the guided tour.
public class HostPlay : ModuleRules
{
	public HostPlay(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"InputCore",
			"SlateCore",
			"UMG",
			"HostTesting",
			"HostLevel",
			"HostSlateRenderer",
			"HostWorldRenderer"
		});
	}
}
