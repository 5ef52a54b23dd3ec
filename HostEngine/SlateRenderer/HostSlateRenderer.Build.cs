using UnrealBuildTool;

public class HostSlateRenderer : ModuleRules
{
	public HostSlateRenderer(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"SlateCore"
		});
	}
}
