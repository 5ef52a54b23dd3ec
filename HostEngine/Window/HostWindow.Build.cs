using UnrealBuildTool;

// Host-only module: a desktop window (SDL2) that shows the frames the host renders and feeds the keyboard, mouse
// and gamepads to a local player. Built by the host CMake build, never by the engine's tools.
public class HostWindow : ModuleRules
{
	public HostWindow(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"InputCore",
			"Engine",
			"HostSlateRenderer"
		});
	}
}
