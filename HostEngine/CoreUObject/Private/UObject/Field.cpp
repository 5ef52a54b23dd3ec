/*
 * Gives fields their own light type system and their place in the ownership chain. A field is
 * owned either by another field or by an object, and the owner and path lookups follow that chain
 * outwards.
 */
#include "UObject/Field.h"

#include "UObject/Class.h"

FFieldClass::FFieldClass(const TCHAR* InName, FFieldClass* InSuperClass)
	: Name(InName)
	, SuperClass(InSuperClass)
{
}

bool FFieldClass::IsChildOf(const FFieldClass* InClass) const
{
	for (const FFieldClass* Class = this; Class; Class = Class->SuperClass)
	{
		if (Class == InClass)
		{
			return true;
		}
	}
	return false;
}

FFieldClass* FField::StaticClass()
{
	// Created on the first call and then shared; its address is the type's identity, which
	// IsChildOf compares.
	static FFieldClass Class(TEXT("Field"), nullptr);
	return &Class;
}

FField::FField(FFieldVariant InOwner, FName InName, EObjectFlags InFlags)
	: Owner(InOwner)
	, NamePrivate(InName)
	, FlagsPrivate(InFlags)
{
}

FField::~FField() = default;

UStruct* FField::GetOwnerStruct() const
{
	const FField* Field = this;
	// A field can sit inside another field, so the walk goes on until the owner is no longer a
	// field.
	while (Field->Owner.Field)
	{
		Field = Field->Owner.Field;
	}
	return Cast<UStruct>(Field->Owner.Object);
}

UClass* FField::GetOwnerClass() const
{
	UStruct* Struct = GetOwnerStruct();
	if (UClass* Class = Cast<UClass>(Struct))
	{
		return Class;
	}
	// A parameter belongs to a function, so the class is that function's outer. Properties of
	// other structs give null.
	UFunction* Function = Cast<UFunction>(Struct);
	return Function ? Function->GetOuterUClass() : nullptr;
}

UObject* FField::GetOwnerUObject() const
{
	const FField* Field = this;
	while (Field->Owner.Field)
	{
		Field = Field->Owner.Field;
	}
	return Field->Owner.Object;
}

FString FField::GetPathName() const
{
	FString Prefix;
	if (Owner.Field)
	{
		Prefix = Owner.Field->GetPathName();
	}
	else if (Owner.Object)
	{
		Prefix = Owner.Object->GetPathName();
	}
	// The path grows from the outermost owner inwards: property Bar of an owner with path Foo
	// becomes Foo:Bar.
	return Prefix.IsEmpty() ? GetName() : Prefix + TEXT(":") + GetName();
}

FString FField::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}
