/*
 * Asks the component class which properties it replicates and compares the answer, entry by entry
 * and in order, with a table of expected settings. Entries from base classes are filtered out
 * first, and the handler names are checked against the reflected properties, since the
 * registration does not carry them.
 */
#include "NeedsComponentTestFixture.h"

#include "Net/UnrealNetwork.h"
#include "UObject/UnrealType.h"

namespace
{
	struct FRegistration
	{
		const char* Property;
		ELifetimeCondition Condition;
		ELifetimeRepNotifyCondition Notify;
		const char* NotifyFunction;
	};
}

// Who receives each property and when its handler runs is the component's network interface: a wrong condition
// sends owner-only state to every player, a wrong notify policy silences the handlers on repeated values.
TEST(NeedsReplicationRegistration, EveryPropertyGoesToItsReceiversWithItsNotifyPolicy)
{
	// Compared by index, so a newly replicated property needs its row at the position where the
	// component registers it.
	const FRegistration Expected[] = {
		{"NeedList", COND_OwnerOnly, REPNOTIFY_Always, "OnRep_NeedList"},
		{"NetValues", COND_OwnerOnly, REPNOTIFY_Always, "OnRep_NetValues"},
		{"ActiveEffects", COND_OwnerOnly, REPNOTIFY_Always, "OnRep_ActiveEffects"},
		{"CustomEffects", COND_OwnerOnly, REPNOTIFY_OnChanged, ""},
		{"PublicHealth", COND_SkipOwner, REPNOTIFY_Always, "OnRep_PublicHealth"},
		{"PublicMaxHealth", COND_SkipOwner, REPNOTIFY_Always, "OnRep_PublicHealth"},
		{"bDead", COND_None, REPNOTIFY_Always, "OnRep_Dead"},
		{"LastKiller", COND_None, REPNOTIFY_OnChanged, ""},
		{"bExhausted", COND_OwnerOnly, REPNOTIFY_Always, "OnRep_Exhausted"},
		{"NetSpeedMultiplier", COND_OwnerOnly, REPNOTIFY_OnChanged, ""},
		{"NetEnvironmentTemperature", COND_OwnerOnly, REPNOTIFY_OnChanged, ""},
		{"NetClock", COND_OwnerOnly, REPNOTIFY_Always, "OnRep_NetClock"},
		{"ActiveFeatures", COND_OwnerOnly, REPNOTIFY_OnChanged, "OnRep_Features"},
	};
	UClass* NeedsClass = UPellmoorNeedsComponent::StaticClass();
	TArray<FLifetimeProperty> Registered;
	// The class default object is enough to answer this, so the test needs no world and no
	// session.
	GetDefault<UPellmoorNeedsComponent>()->GetLifetimeReplicatedProps(Registered);

	TArray<FLifetimeProperty> Own;
	for (const FLifetimeProperty& Entry : Registered)
	{
		if (Entry.OwnerClass == NeedsClass)
		{
			Own.Add(Entry);
		}
		else
		{
			// A base entry is accepted only while none of the component's own has been seen.
			EXPECT_TRUE(Own.IsEmpty()) << "the base class registers first";
		}
	}
	// Must stop the test on a mismatch, because the loop uses the same index for both lists and
	// would read past the table if the component registered more.
	ASSERT_EQ(Own.Num(), static_cast<int32>(UE_ARRAY_COUNT(Expected)));
	for (int32 Index = 0; Index < Own.Num(); ++Index)
	{
		const FRegistration& Want = Expected[Index];
		const FLifetimeProperty& Entry = Own[Index];
		EXPECT_EQ(Entry.PropertyName, FName(Want.Property)) << Index;
		EXPECT_EQ(Entry.Condition, Want.Condition) << Want.Property;
		EXPECT_EQ(Entry.RepNotifyCondition, Want.Notify) << Want.Property;
		EXPECT_FALSE(Entry.bIsPushBased) << Want.Property;
		const FProperty* Property = NeedsClass->FindPropertyByName(FName(Want.Property));
		// Fatal because the next check dereferences the property.
		ASSERT_NE(Property, nullptr) << Want.Property;
		EXPECT_EQ(Property->RepNotifyFunc, FName(Want.NotifyFunction)) << Want.Property;
	}
}
