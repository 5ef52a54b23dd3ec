#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Casts.h"

#include <type_traits>

class UObject;
class UStruct;
class UClass;
class FField;

// Runtime type of a field ("IntProperty", "StructProperty" ...), with its super type.
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InName, FFieldClass* InSuperClass);

	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	FFieldClass* GetSuperClass() const { return SuperClass; }
	bool IsChildOf(const FFieldClass* InClass) const;

private:
	FName Name;
	FFieldClass* SuperClass;
};

// Declares the runtime type of a field class; IMPLEMENT_FIELD in a .cpp defines it.
#define DECLARE_FIELD(TClass, TSuperClass) \
public: \
	typedef TSuperClass Super; \
	static FFieldClass* StaticClass(); \
	virtual FFieldClass* GetClass() const override { return StaticClass(); }

#define IMPLEMENT_FIELD(TClass) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass Class(&TEXT(#TClass)[1], TClass::Super::StaticClass()); \
		return &Class; \
	}

// Owner of a field: the struct or function it belongs to, or an outer field (the inner of an array property).
struct FFieldVariant
{
	FFieldVariant() = default;
	FFieldVariant(const UObject* InObject) : Object(const_cast<UObject*>(InObject)) {}
	FFieldVariant(const FField* InField) : Field(const_cast<FField*>(InField)) {}

	bool IsUObject() const { return Object != nullptr; }
	UObject* ToUObject() const { return Object; }
	FField* ToField() const { return Field; }
	bool IsValid() const { return Object || Field; }

	UObject* Object = nullptr;
	FField* Field = nullptr;
};

// Base of reflected members that are not objects (properties).
class COREUOBJECT_API FField
{
public:
	FField(FFieldVariant InOwner, FName InName, EObjectFlags InFlags = RF_NoFlags);
	virtual ~FField();

	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	static FFieldClass* StaticClass();
	virtual FFieldClass* GetClass() const { return StaticClass(); }

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	EObjectFlags GetFlags() const { return FlagsPrivate; }
	bool IsA(const FFieldClass* FieldClass) const { return GetClass()->IsChildOf(FieldClass); }
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	FFieldVariant GetOwnerVariant() const { return Owner; }
	// The struct (class, script struct or function) this field belongs to, through outer fields.
	UStruct* GetOwnerStruct() const;
	UClass* GetOwnerClass() const;
	UObject* GetOwnerUObject() const;
	template <typename T>
	T* GetOwner() const;

	FString GetPathName() const;
	FString GetFullName() const;

	// Next field of the same owner, in declaration order.
	FField* Next = nullptr;

private:
	FFieldVariant Owner;
	FName NamePrivate;
	EObjectFlags FlagsPrivate;
};

template <typename T>
T* CastField(FField* Src)
{
	return Src && Src->IsA<T>() ? static_cast<T*>(Src) : nullptr;
}

template <typename T>
const T* CastField(const FField* Src)
{
	return Src && Src->IsA<T>() ? static_cast<const T*>(Src) : nullptr;
}

template <typename T>
T* CastFieldChecked(FField* Src)
{
	T* Result = CastField<T>(Src);
	check(Result);
	return Result;
}

template <typename T>
const T* CastFieldChecked(const FField* Src)
{
	const T* Result = CastField<T>(Src);
	check(Result);
	return Result;
}

template <typename T>
T* FField::GetOwner() const
{
	if constexpr (std::is_base_of<FField, T>::value)
	{
		return CastField<T>(Owner.Field);
	}
	else
	{
		return Cast<T>(Owner.Object);
	}
}
