#pragma once

#include "CoreTypes.h"
#include "Templates/Function.h"
#include "Templates/UnrealTemplate.h"

// A value that is either held directly or read from a getter each time it is asked for. Unset attributes read as the
// default-constructed value.
template <typename ObjectType>
class TAttribute
{
public:
	typedef TFunction<ObjectType()> FGetter;

	TAttribute() = default;

	template <typename OtherType, typename = decltype(ObjectType(DeclVal<const OtherType&>()))>
	TAttribute(const OtherType& InInitialValue) : Value(InInitialValue), bIsSet(true) {}

	static TAttribute Create(FGetter&& InGetter)
	{
		TAttribute Attribute;
		Attribute.Getter = MoveTemp(InGetter);
		Attribute.bIsSet = true;
		return Attribute;
	}

	void Set(const ObjectType& InNewValue)
	{
		Getter = FGetter();
		Value = InNewValue;
		bIsSet = true;
	}

	// The getter's result when bound; otherwise the held value.
	const ObjectType& Get() const
	{
		if (Getter)
		{
			Value = Getter();
		}
		return Value;
	}

	const ObjectType& Get(const ObjectType& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }

	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return (bool)Getter; }

private:
	mutable ObjectType Value = ObjectType();
	FGetter Getter;
	bool bIsSet = false;
};
