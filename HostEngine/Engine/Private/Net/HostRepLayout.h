#pragma once

#include "CoreMinimal.h"
#include "Net/UnrealNetwork.h"

class FProperty;

/** One replicated property of a class. */
struct FHostRepProperty
{
	FProperty* Property = nullptr;
	ELifetimeCondition Condition = COND_None;
	ELifetimeRepNotifyCondition RepNotifyCondition = REPNOTIFY_OnChanged;
};

/**
 * What a class replicates: the properties its class default object registers in GetLifetimeReplicatedProps, in the
 * order the class declares them (the base class's first), which is the order of an update's notify handlers. A
 * registration whose property does not exist, is not marked Replicated or ReplicatedUsing, or has a type that cannot
 * travel is left out.
 */
class FHostRepLayout
{
public:
	// Built on first use for each class and kept for the process.
	static const FHostRepLayout& Get(const UClass* Class);

	const TArray<FHostRepProperty>& GetProperties() const { return Properties; }

private:
	explicit FHostRepLayout(const UClass* Class);

	TArray<FHostRepProperty> Properties;
};
