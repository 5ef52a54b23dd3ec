/*
 * Builds the list of a class's replicated properties. The DOREPLIFETIME macros differ in how they
 * fill an FDoRepLifetimeParams, and they end in DOREPLIFETIME_WITH_PARAMS, which appends an
 * FLifetimeProperty to an array that must be in scope as OutLifetimeProps. Nothing is sent here:
 * an entry only records what to send and when.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

// When a replicated property is sent to a connection.
enum ELifetimeCondition
{
	COND_None = 0,
	COND_InitialOnly = 1,
	COND_OwnerOnly = 2,
	COND_SkipOwner = 3,
	COND_SimulatedOnly = 4,
	COND_AutonomousOnly = 5,
	COND_SimulatedOrPhysics = 6,
	COND_InitialOrOwner = 7,
	COND_Custom = 8,
	COND_ReplayOrOwner = 9,
	COND_ReplayOnly = 10,
	COND_SimulatedOnlyNoReplay = 11,
	COND_SimulatedOrPhysicsNoReplay = 12,
	COND_SkipReplay = 13,
	// The value 14 is skipped, so COND_Max is an upper bound and not the number of conditions.
	COND_Never = 15,
	COND_Max = 16,
};

// When the notify function of a replicated property runs on the receiving machine.
enum ELifetimeRepNotifyCondition
{
	REPNOTIFY_OnChanged = 0,
	REPNOTIFY_Always = 1,
};

struct FDoRepLifetimeParams
{
	ELifetimeCondition Condition = COND_None;
	ELifetimeRepNotifyCondition RepNotifyCondition = REPNOTIFY_OnChanged;
	bool bIsPushBased = false;
};

// One replicated property of a class with its send condition. The host records the property by name.
struct FLifetimeProperty
{
	UClass* OwnerClass = nullptr;
	FName PropertyName;
	ELifetimeCondition Condition = COND_None;
	ELifetimeRepNotifyCondition RepNotifyCondition = REPNOTIFY_OnChanged;
	bool bIsPushBased = false;

	FLifetimeProperty() = default;
	FLifetimeProperty(UClass* InOwnerClass, FName InPropertyName, const FDoRepLifetimeParams& Params)
		: OwnerClass(InOwnerClass), PropertyName(InPropertyName), Condition(Params.Condition), RepNotifyCondition(Params.RepNotifyCondition), bIsPushBased(Params.bIsPushBased)
	{
	}

	// Conditions take no part in equality, so AddUnique keeps the first entry for a property:
	// after DOREPLIFETIME, a DOREPLIFETIME_CONDITION for the same class and member changes
	// nothing.
	bool operator==(const FLifetimeProperty& Other) const { return OwnerClass == Other.OwnerClass && PropertyName == Other.PropertyName; }
};

// The operand of sizeof is not evaluated, so the null pointer is never followed. It makes a
// misspelled member a compile error, which the text made by #v could not do.
#define DOREPLIFETIME_WITH_PARAMS(c, v, params) \
	{ \
		static_assert(sizeof(decltype(((c*)nullptr)->v)) > 0, "replicated property must be a member"); \
		OutLifetimeProps.AddUnique(FLifetimeProperty(c::StaticClass(), FName(TEXT(#v)), params)); \
	}

#define DOREPLIFETIME_WITH_PARAMS_FAST(c, v, params) DOREPLIFETIME_WITH_PARAMS(c, v, params)

#define DOREPLIFETIME(c, v) \
	{ \
		FDoRepLifetimeParams DoRepParams_##v; \
		DOREPLIFETIME_WITH_PARAMS(c, v, DoRepParams_##v) \
	}

#define DOREPLIFETIME_CONDITION(c, v, cond) \
	{ \
		FDoRepLifetimeParams DoRepParams_##v; \
		DoRepParams_##v.Condition = cond; \
		DOREPLIFETIME_WITH_PARAMS(c, v, DoRepParams_##v) \
	}

#define DOREPLIFETIME_CONDITION_NOTIFY(c, v, cond, rncond) \
	{ \
		FDoRepLifetimeParams DoRepParams_##v; \
		DoRepParams_##v.Condition = cond; \
		DoRepParams_##v.RepNotifyCondition = rncond; \
		DOREPLIFETIME_WITH_PARAMS(c, v, DoRepParams_##v) \
	}
