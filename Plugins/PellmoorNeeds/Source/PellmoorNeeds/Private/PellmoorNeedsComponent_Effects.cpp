/*
 * Runs status effects from definition to removal. An active entry holds just an id, stacks and
 * times; everything else is looked up by id when needed. Calls and conditions both add through
 * AddStatusEffectInternal, but bFromCondition separates them: time ends the entries of calls,
 * while UpdateConditionEffects ends those of conditions. Changes raise EffectsRevision, and the
 * modifier plan and the condition pass are redone only when their keys differ. The public calls
 * flush their events themselves, whereas the condition and expiry passes leave them queued.
 */
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsRules.h"
#include "PellmoorNeedsSettings.h"

namespace
{
	// The first match wins, so a later duplicate id in the same array is never reached.
	const FPellmoorNeedsStatusEffect* FindIn(const TArray<FPellmoorNeedsStatusEffect>& Definitions, FName EffectId)
	{
		for (const FPellmoorNeedsStatusEffect& Definition : Definitions)
		{
			if (Definition.Id == EffectId)
			{
				return &Definition;
			}
		}
		return nullptr;
	}

	/**
	 * The time left after extending Remaining by Length: MaxDuration, when set, bounds what extending reaches, and an
	 * entry that already runs past it keeps its time. Never shorter than Remaining, never infinite.
	 */
	float ExtendedDuration(float Remaining, float Length, const FPellmoorNeedsStatusEffect& Definition)
	{
		const float Extended = PellmoorNeedsRules::SaturatedSum(Remaining, Length);
		if (!(Definition.MaxDuration > 0.f))
		{
			return Extended;
		}
		// With MaxDuration 30, 20 seconds left plus 15 gives 30, not 35; an entry with 40 seconds
		// left stays at 40.
		return FMath::Max(Remaining, FMath::Min(Extended, Definition.MaxDuration));
	}

	/** Starts Entry afresh: Length seconds from Clock (0 for no expiry). */
	void StartEntry(FPellmoorNeedsActiveEffect& Entry, float Length, float Clock)
	{
		// A Duration of 0, not ExpireTime, marks an entry without expiry; ExpireEffects and
		// GetStatusEffectRemainingTime both test it before they look at ExpireTime.
		Entry.Duration = Length;
		Entry.ExpireTime = PellmoorNeedsRules::SaturatedSum(Clock, Length);
	}

	/** Count + Added, at most Cap, without overflowing for any stored count. */
	int32 AddStacks(int32 Count, int32 Added, int32 Cap)
	{
		const int32 Current = FMath::Clamp(Count, 1, Cap);
		// Comparing with Cap - Added avoids a sum that could overflow; it relies on Added being no
		// larger than Cap, which AddStatusEffectInternal ensures. With a cap of 5, 4 stacks plus 3
		// gives 5, and 1 plus 2 gives 3.
		return Current >= Cap - Added ? Cap : Current + Added;
	}

	/** Re-adds a running timed or permanent entry by its definition's rule; false when the rule refuses. */
	bool ApplyStackingRule(FPellmoorNeedsActiveEffect& Entry, const FPellmoorNeedsStatusEffect& Definition, float Length, int32 Added, float Clock)
	{
		switch (Definition.Stacking)
		{
		// Restarts the time in full and ignores the stacks asked for; the stored count is only
		// brought within the definition's limits.
		case EPellmoorNeedsStacking::Refresh:
			Entry.Stacks = PellmoorNeedsRules::EffectiveStacks(Entry.Stacks, Definition);
			StartEntry(Entry, Length, Clock);
			return true;
		case EPellmoorNeedsStacking::Extend:
			Entry.Stacks = PellmoorNeedsRules::EffectiveStacks(Entry.Stacks, Definition);
			// A permanent entry stays permanent; a call without a duration leaves a timed one running out as it was,
			// so extending never turns a limited effect into an unlimited one.
			if (Entry.Duration <= 0.f)
			{
				Entry.Duration = 0.f;
			}
			else if (Length > 0.f)
			{
				// Restarting from now with the longer time keeps Duration and ExpireTime
				// consistent. An entry due at 110, extended by 5 at clock 104 with no MaxDuration,
				// has 6 seconds left and becomes 11 seconds, due at 115. The floor at 0 covers an
				// entry that is overdue but not yet removed.
				StartEntry(Entry, ExtendedDuration(FMath::Max(Entry.ExpireTime - Clock, 0.f), Length, Definition), Clock);
			}
			return true;
		case EPellmoorNeedsStacking::Stack:
			Entry.Stacks = AddStacks(Entry.Stacks, Added, PellmoorNeedsRules::StackCap(Definition));
			StartEntry(Entry, Length, Clock);
			return true;
		default:
			return false;
		}
	}
}

// Looks in the component's own effects, then the custom ones, then the project settings, so an
// earlier source hides the same id in a later one. The result points into one of those arrays and
// holds only while that array is unchanged.
const FPellmoorNeedsStatusEffect* UPellmoorNeedsComponent::FindEffectDefinition(FName EffectId) const
{
	if (EffectId.IsNone())
	{
		return nullptr;
	}
	if (const FPellmoorNeedsStatusEffect* Own = FindIn(StatusEffects, EffectId))
	{
		return Own;
	}
	if (const FPellmoorNeedsStatusEffect* Custom = FindIn(CustomEffects, EffectId))
	{
		return Custom;
	}
	return FindIn(UPellmoorNeedsSettings::Get()->DefaultStatusEffects, EffectId);
}

int32 UPellmoorNeedsComponent::FindActiveEffectIndex(FName EffectId) const
{
	for (int32 Index = 0; Index < ActiveEffects.Num(); ++Index)
	{
		if (ActiveEffects[Index].Id == EffectId)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool UPellmoorNeedsComponent::AddStatusEffectInternal(const FPellmoorNeedsStatusEffect& Definition, float Duration, int32 Stacks, bool bFromCondition)
{
	if (bDead || !ActiveFeatures.bStatusEffects || (!bFromCondition && !FMath::IsFinite(Duration)))
	{
		return false;
	}
	// The first add and a takeover from a condition run for the duration asked for; only extending meets MaxDuration.
	const float Length = bFromCondition ? 0.f : (Duration > 0.f ? Duration : Definition.Duration);
	// A definition whose duration is not finite adds nothing rather than an entry that never ends or never starts.
	if (!FMath::IsFinite(Length))
	{
		return false;
	}
	// Fewer than one stack counts as one, and more than the cap is cut to it: a request for 10
	// with a cap of 3 adds 3.
	const int32 Added = Stacks < 1 ? 1 : FMath::Min(Stacks, PellmoorNeedsRules::StackCap(Definition));

	const int32 Index = FindActiveEffectIndex(Definition.Id);
	if (Index == INDEX_NONE)
	{
		FPellmoorNeedsActiveEffect& Entry = ActiveEffects.AddDefaulted_GetRef();
		Entry.Id = Definition.Id;
		Entry.Stacks = Added;
		StartEntry(Entry, Length, Clock);
		Entry.bFromCondition = bFromCondition;
		QueueEvent(EPellmoorNeedsEventKind::EffectAdded, Definition.Id, static_cast<float>(Added));
		MarkEffectsDirty();
		return true;
	}
	// A condition can start an entry but never alters a running one, whether a call or another
	// condition started it.
	if (bFromCondition)
	{
		return false;
	}

	FPellmoorNeedsActiveEffect& Entry = ActiveEffects[Index];
	if (Entry.bFromCondition)
	{
		// A call's add takes the effect over from its condition, whatever the rule: from now on time ends it.
		Entry.bFromCondition = false;
		Entry.Stacks = Added;
		StartEntry(Entry, Length, Clock);
	}
	else if (!ApplyStackingRule(Entry, Definition, Length, Added, Clock))
	{
		return false;
	}
	QueueEvent(EPellmoorNeedsEventKind::EffectAdded, Definition.Id, static_cast<float>(Entry.Stacks));
	MarkEffectsDirty();
	return true;
}

void UPellmoorNeedsComponent::RemoveEffectAt(int32 Index)
{
	if (!ActiveEffects.IsValidIndex(Index))
	{
		return;
	}
	// Copied out first, because the entry is gone by the time the event is queued.
	const FName EffectId = ActiveEffects[Index].Id;
	// Keeping the storage lets effects come and go without allocating.
	ActiveEffects.RemoveAt(Index, 1, false);
	QueueEvent(EPellmoorNeedsEventKind::EffectRemoved, EffectId);
	MarkEffectsDirty();
}

// Has to follow every change to ActiveEffects, since work that depends on the effects is skipped
// while its keys stay equal. On the authority it also stamps NetClock with the clock that the
// expiry times are measured against.
void UPellmoorNeedsComponent::MarkEffectsDirty()
{
	++EffectsRevision;
	if (HasNeedsAuthority())
	{
		NetClock = Clock;
	}
}

void UPellmoorNeedsComponent::WarnMissingEffect(FName EffectId)
{
	// An unset id is no missing definition and is not recorded.
	if (!EffectId.IsNone())
	{
		MissingEffectIds.Add(EffectId);
	}
}

// A DurationOverride of 0 or less means the definition's own duration. The result is false when
// the stacking rule refuses an effect that is already running.
bool UPellmoorNeedsComponent::AddStatusEffect(FName EffectId, float DurationOverride, int32 Stacks)
{
	if (!PassesAuthorityGuard(TEXT("AddStatusEffect")) || !FMath::IsFinite(DurationOverride) || bDead)
	{
		return false;
	}
	const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(EffectId);
	if (!Definition)
	{
		WarnMissingEffect(EffectId);
		return false;
	}
	// The definition is used up and the result taken before the flush, whose handlers may change
	// the definition arrays or remove the effect again.
	const bool bAdded = AddStatusEffectInternal(*Definition, DurationOverride, Stacks, false);
	FlushEvents();
	return bAdded;
}

bool UPellmoorNeedsComponent::AddCustomStatusEffect(const FPellmoorNeedsStatusEffect& Effect)
{
	if (!PassesAuthorityGuard(TEXT("AddCustomStatusEffect")) || Effect.Id.IsNone() || !PellmoorNeedsRules::AreFinite(Effect))
	{
		return false;
	}
	// Replacing a definition with the same id keeps the ids in CustomEffects unique. The
	// definition stays registered even if the add below is refused, for instance because the
	// character is dead.
	FPellmoorNeedsStatusEffect* Existing = CustomEffects.FindByPredicate(
		[&Effect](const FPellmoorNeedsStatusEffect& Custom) { return Custom.Id == Effect.Id; });
	if (Existing)
	{
		*Existing = Effect;
	}
	else
	{
		CustomEffects.Add(Effect);
	}
	return AddStatusEffect(Effect.Id, 0.f, 1);
}

bool UPellmoorNeedsComponent::RemoveStatusEffect(FName EffectId)
{
	if (!PassesAuthorityGuard(TEXT("RemoveStatusEffect")))
	{
		return false;
	}
	const int32 Index = FindActiveEffectIndex(EffectId);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	RemoveEffectAt(Index);
	FlushEvents();
	return true;
}

void UPellmoorNeedsComponent::RemoveAllStatusEffects(bool bDebuffsOnly)
{
	if (!PassesAuthorityGuard(TEXT("RemoveAllStatusEffects")))
	{
		return;
	}
	for (int32 Index = ActiveEffects.Num() - 1; Index >= 0; --Index)
	{
		// An entry without a definition counts as a debuff.
		const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(ActiveEffects[Index].Id);
		if (!bDebuffsOnly || !Definition || Definition->bIsDebuff)
		{
			RemoveEffectAt(Index);
		}
	}
	FlushEvents();
}

bool UPellmoorNeedsComponent::HasStatusEffect(FName EffectId) const
{
	// With the feature switched off no effect is reported, even if entries are still held.
	return ActiveFeatures.bStatusEffects && FindActiveEffectIndex(EffectId) != INDEX_NONE;
}

int32 UPellmoorNeedsComponent::GetStatusEffectStacks(FName EffectId) const
{
	const int32 Index = FindActiveEffectIndex(EffectId);
	if (Index == INDEX_NONE)
	{
		return 0;
	}
	const FPellmoorNeedsActiveEffect& Effect = ActiveEffects[Index];
	const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(Effect.Id);
	// The stored count is limited by the current definition on reading; without a definition it is
	// returned as stored.
	return Definition ? PellmoorNeedsRules::EffectiveStacks(Effect.Stacks, *Definition) : Effect.Stacks;
}

// Gives seconds left, -1 for an effect that time does not end, and 0 for one that is not active. A
// timed effect that is due but not yet removed also gives 0.
float UPellmoorNeedsComponent::GetStatusEffectRemainingTime(FName EffectId) const
{
	const int32 Index = FindActiveEffectIndex(EffectId);
	if (Index == INDEX_NONE)
	{
		return 0.f;
	}
	const FPellmoorNeedsActiveEffect& Effect = ActiveEffects[Index];
	if (Effect.bFromCondition || Effect.Duration <= 0.f)
	{
		return -1.f;
	}
	return FMath::Max(Effect.ExpireTime - Clock, 0.f);
}

bool UPellmoorNeedsComponent::FindStatusEffectDefinition(FName EffectId, FPellmoorNeedsStatusEffect& OutEffect) const
{
	const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(EffectId);
	if (!Definition)
	{
		return false;
	}
	OutEffect = *Definition;
	return true;
}

const TArray<FPellmoorNeedsActiveEffect>& UPellmoorNeedsComponent::GetActiveStatusEffects() const
{
	return ActiveEffects;
}

// Detects changed definition arrays by storage address and element count, not by contents, which
// keeps the check cheap enough to repeat.
void UPellmoorNeedsComponent::NoteEffectDefinitions()
{
	FPellmoorNeedsEffectDefinitions Definitions;
	const TArray<FPellmoorNeedsStatusEffect>* Arrays[] = {&StatusEffects, &CustomEffects, &UPellmoorNeedsSettings::Get()->DefaultStatusEffects};
	for (int32 Index = 0; Index < static_cast<int32>(UE_ARRAY_COUNT(Arrays)); ++Index)
	{
		Definitions.Arrays[Index] = Arrays[Index]->GetData();
		Definitions.Counts[Index] = Arrays[Index]->Num();
	}
	if (!(Definitions == EffectDefinitions))
	{
		EffectDefinitions = Definitions;
		++EffectDefinitionsRevision;
	}
}

// Flattens effects and their modifiers into one list of need index and rate, so the lookups by
// name are not repeated while the key stays the same. Effects without a definition and modifiers
// for needs that are not active are left out. The indices fit only the need list they were planned
// from.
void UPellmoorNeedsComponent::PlanEffectModifiers()
{
	ModifierPlan.Reset();
	for (const FPellmoorNeedsActiveEffect& Effect : ActiveEffects)
	{
		const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(Effect.Id);
		if (!Definition)
		{
			continue;
		}
		const float Stacks = static_cast<float>(PellmoorNeedsRules::EffectiveStacks(Effect.Stacks, *Definition));
		for (const FPellmoorNeedsModifier& Modifier : Definition->Modifiers)
		{
			const int32 NeedIndex = FindActiveNeedIndex(Modifier.Need);
			if (NeedIndex == INDEX_NONE)
			{
				continue;
			}
			FPellmoorNeedsModifierTarget& Target = ModifierPlan.AddDefaulted_GetRef();
			Target.NeedIndex = NeedIndex;
			// Three stacks of a modifier of -2 per minute make -6.
			Target.PerMinute = Stacks * Modifier.PerMinute;
			Target.bTemperature = NeedList[NeedIndex].Type == EPellmoorNeedsType::Temperature;
		}
	}
}

// Adds to the sums already in RuntimeStates, so running it twice over the same sums would count
// each modifier twice.
void UPellmoorNeedsComponent::GatherEffectModifiers()
{
	if (!ActiveFeatures.bStatusEffects)
	{
		return;
	}
	const FPellmoorNeedsEffectKey Key = MakeEffectKey();
	if (!(Key == ModifierPlanKey))
	{
		PlanEffectModifiers();
		ModifierPlanKey = Key;
	}
	for (const FPellmoorNeedsModifierTarget& Target : ModifierPlan)
	{
		FPellmoorNeedsRuntimeState& State = RuntimeStates[Target.NeedIndex];
		if (Target.bTemperature)
		{
			State.TemperatureShift += Target.PerMinute;
		}
		else if (Target.PerMinute >= 0.f)
		{
			State.RegenBonus += Target.PerMinute;
		}
		else
		{
			// Drain is kept as a positive rate: subtracting -6 raises it by 6.
			State.Drain -= Target.PerMinute;
		}
	}
}

// Compares the effects that the thresholds, exhaustion and temperature ask for with the condition
// entries that are active, removes those no longer wanted and adds those missing.
void UPellmoorNeedsComponent::UpdateConditionEffects()
{
	const FPellmoorNeedsThresholdSums& Sums = WalkThresholds();
	FPellmoorNeedsConditionKey Key;
	Key.Thresholds = Sums.Key;
	Key.Effects = MakeEffectKey();
	Key.ExhaustedStatusEffect = ExhaustedStatusEffect;
	Key.TemperatureEffectsRevision = TemperatureEffectsRevision;
	Key.bExhausted = bExhausted;
	Key.bTemperature = ActiveFeatures.bTemperature;
	// Bringing the effects in line again with what they were last brought in line with would change nothing.
	if (Key == ConditionKey)
	{
		return;
	}

	DesiredConditionEffects.Reset();
	// With status effects off the wanted list stays empty, so the loop below removes every
	// condition entry; those started by calls are left alone.
	if (ActiveFeatures.bStatusEffects)
	{
		DesiredConditionEffects.Append(Sums.ConditionEffects);
		if (bExhausted && !ExhaustedStatusEffect.IsNone())
		{
			DesiredConditionEffects.AddUnique(ExhaustedStatusEffect);
		}
		if (ActiveFeatures.bTemperature)
		{
			for (const FName EffectId : TemperatureEffects)
			{
				if (!EffectId.IsNone())
				{
					// Several conditions may ask for the same effect; it is wanted once and stays
					// until none of them asks for it.
					DesiredConditionEffects.AddUnique(EffectId);
				}
			}
		}
	}

	for (int32 Index = ActiveEffects.Num() - 1; Index >= 0; --Index)
	{
		const FPellmoorNeedsActiveEffect& Effect = ActiveEffects[Index];
		if (Effect.bFromCondition && !DesiredConditionEffects.Contains(Effect.Id))
		{
			RemoveEffectAt(Index);
		}
	}

	// A desired id that a timed or permanent effect already carries is left to that effect.
	for (const FName EffectId : DesiredConditionEffects)
	{
		if (FindActiveEffectIndex(EffectId) != INDEX_NONE)
		{
			continue;
		}
		if (const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(EffectId))
		{
			AddStatusEffectInternal(*Definition, 0.f, 1, true);
		}
		else
		{
			WarnMissingEffect(EffectId);
		}
	}
	// The removals and adds above changed the effects themselves, so the key is taken again;
	// storing the earlier one would make the next call repeat the work.
	Key.Effects = MakeEffectKey();
	ConditionKey = Key;
}

void UPellmoorNeedsComponent::ExpireEffects()
{
	for (int32 Index = ActiveEffects.Num() - 1; Index >= 0; --Index)
	{
		const FPellmoorNeedsActiveEffect& Effect = ActiveEffects[Index];
		// An effect ends at the exact moment of its expiry time, not one step later. Entries of
		// conditions and those with a Duration of 0 are passed over.
		if (!Effect.bFromCondition && Effect.Duration > 0.f && Effect.ExpireTime <= Clock)
		{
			RemoveEffectAt(Index);
		}
	}
}

float UPellmoorNeedsComponent::ApplyEffectSpeedFactors(float Factor) const
{
	if (!ActiveFeatures.bStatusEffects)
	{
		return Factor;
	}
	for (const FPellmoorNeedsActiveEffect& Effect : ActiveEffects)
	{
		if (const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(Effect.Id))
		{
			// Each effect counts once, whatever its stacks: multipliers of 0.5 and 0.8 turn a
			// factor of 1 into 0.4.
			Factor *= Definition->MovementSpeedMultiplier;
		}
	}
	return Factor;
}
