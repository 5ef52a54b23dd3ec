#pragma once

#include "CoreMinimal.h"

/**
 * Host only. The text form of the project's content: maps (".hostmap") and assets (".hostasset"), laid out like
 * the editor's copy and paste text:
 *
 *   ; a comment
 *   Begin Actor Class=/Script/Module.ClassName Name=ActorName
 *       Location=(X=0,Y=0,Z=0)
 *       SomeProperty=<value in the property-text form of UObject/PropertyText.h>
 *       Begin Object Name=ExistingComponent          (settings of a component the class makes)
 *           ...
 *       End Object
 *       Begin Object Class=/Script/Engine.BoxComponent Name=NewComponent AttachParent=ExistingComponent
 *           ...                                       (an instance component added to this actor)
 *       End Object
 *   End Actor
 *   Begin Object Class=/Script/Module.ClassName Name=AssetName   (at the top level: an asset)
 *       ...
 *   End Object
 *
 * A setting is "Key=Value" on one line; the value runs to the end of the line.
 */
struct HOSTLEVEL_API FHostContentSetting
{
	FString Key;
	FString Value;
	int32 Line = 0;
};

struct HOSTLEVEL_API FHostContentObject
{
	bool bActor = false;
	// Empty for the settings of a component the actor's class makes itself.
	FString ClassPath;
	FName Name;
	FName AttachParent;
	int32 Line = 0;
	TArray<FHostContentSetting> Settings;
	// The components of an actor.
	TArray<FHostContentObject> Components;

	// The value of the last setting named Key, or null.
	const FHostContentSetting* FindSetting(const TCHAR* Key) const;
};

/**
 * Reads the whole text; on any fault (an unknown line, a block left open or closed twice, a header without a name,
 * an actor inside an object) it returns false with "line N: reason" in OutError and leaves OutObjects empty.
 */
HOSTLEVEL_API bool HostParseContentText(const FString& Text, TArray<FHostContentObject>& OutObjects, FString& OutError);
