using UnrealBuildTool;
using System.Collections.Generic;

public class PellmoorNeedsDemoEditorTarget : TargetRules
{
	public PellmoorNeedsDemoEditorTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Editor;
		DefaultBuildSettings = BuildSettingsVersion.V2;
		ExtraModuleNames.Add("PellmoorDemo");
	}
}
