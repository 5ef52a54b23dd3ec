using UnrealBuildTool;
using System.Collections.Generic;

public class PellmoorNeedsDemoTarget : TargetRules
{
	public PellmoorNeedsDemoTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Game;
		DefaultBuildSettings = BuildSettingsVersion.V2;
		ExtraModuleNames.Add("PellmoorDemo");
	}
}
