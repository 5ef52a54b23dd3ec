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
	for (const FLifetimeProperty& Entry : Registered)
	{
		FProperty* Property = Class->FindPropertyByName(Entry.PropertyName);
		if (Property == nullptr || !Property->HasAnyPropertyFlags(CPF_Net) || !HostNetCodec::IsSupported(Property))
		{
			continue;
		}
		if (Properties.ContainsByPredicate([Property](const FHostRepProperty& Existing) { return Existing.Property == Property; }))
		{
			continue;
		}
		FHostRepProperty Replicated;
		Replicated.Property = Property;
		Replicated.Condition = Entry.Condition;
		Replicated.RepNotifyCondition = Entry.RepNotifyCondition;
		Properties.Add(Replicated);
	}
}
