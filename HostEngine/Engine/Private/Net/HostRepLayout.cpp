#include "Net/HostRepLayout.h"

#include "Net/HostNetPropertyCodec.h"
#include "Templates/UniquePtr.h"
#include "UObject/UnrealType.h"

const FHostRepLayout& FHostRepLayout::Get(const UClass* Class)
{
	static TMap<const UClass*, TUniquePtr<FHostRepLayout>> Layouts;
	if (const TUniquePtr<FHostRepLayout>* Existing = Layouts.Find(Class))
	{
		return **Existing;
	}
	TUniquePtr<FHostRepLayout> Layout(new FHostRepLayout(Class));
	const FHostRepLayout& Result = *Layout;
	Layouts.Add(Class, MoveTemp(Layout));
	return Result;
}

FHostRepLayout::FHostRepLayout(const UClass* Class)
{
	const UObject* Defaults = Class != nullptr ? Class->GetDefaultObject() : nullptr;
	if (Defaults == nullptr)
	{
		return;
	}
	TArray<FLifetimeProperty> Registered;
	Defaults->GetLifetimeReplicatedProps(Registered);
	// As in the engine, the properties go in the order the class declares them (base class first), whatever the
	// order of registration: an update's notify handlers run in that order.
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		FProperty* Property = *It;
		const FLifetimeProperty* Entry = Registered.FindByPredicate([Property](const FLifetimeProperty& Candidate) { return Candidate.PropertyName == Property->GetFName(); });
		if (Entry == nullptr || !Property->HasAnyPropertyFlags(CPF_Net) || !HostNetCodec::IsSupported(Property))
		{
			continue;
		}
		FHostRepProperty Replicated;
		Replicated.Property = Property;
		Replicated.Condition = Entry->Condition;
		Replicated.RepNotifyCondition = Entry->RepNotifyCondition;
		Properties.Add(Replicated);
	}
}
