#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "HAL/UnrealMemory.h"
#include "Internationalization/Text.h"
#include "Templates/Tuple.h"
#include "UObject/Field.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"

#include <new>
#include <type_traits>

class FProperty;
class UFunction;

// Base of reflection objects that live in a package or a class.
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	using UObject::UObject;

	// Next function of the same class, in declaration order.
	UField* Next = nullptr;

	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;
};

// A type with reflected properties: a class, a script struct or a function's parameter list.
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	using UField::UField;
	virtual ~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;
	template <class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	// Own and inherited properties; names compare without case.
	FProperty* FindPropertyByName(FName InName) const;

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetStructureSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	void SetMinAlignment(int32 NewAlignment) { MinAlignment = NewAlignment; }

	// Adds a property after the ones already there (declaration order); the struct owns it.
	void AddCppProperty(FProperty* Property);
	// Adds a function (or other field) after the ones already there.
	void AddChildField(UField* Field);

	// Constructs ArrayDim values in raw memory (zeroed, then each property initialised) and destroys them again;
	// a function's parameter block is built this way.
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

	// Whether values of this struct (with its supers) hold references the garbage collector follows.
	bool ContainsObjectReference() const;
	// Reports the strong references of one value of this struct.
	void CollectReferences(void* Data, FReferenceCollector& Collector, const UObject* Referencer) const;

	// Properties declared by this struct itself (not its supers), in declaration order.
	FField* ChildProperties = nullptr;
	// Functions declared by this class itself, in declaration order.
	UField* Children = nullptr;

protected:
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;

private:
	FField* LastChildProperty = nullptr;
	UField* LastChild = nullptr;
	mutable int8 CachedContainsReferences = -1;
};

// Tells the object system how a native struct type is constructed, copied and compared.
template <class CPPSTRUCT>
struct TStructOpsTypeTraitsBase2
{
	enum
	{
		WithZeroConstructor = false,
		WithNoInitConstructor = false,
		WithNoDestructor = false,
		WithCopy = true,
		WithIdenticalViaEquality = false,
		WithIdentical = false,
		WithExportTextItem = false,
		WithImportTextItem = false,
		WithSerializer = false,
		WithNetSerializer = false,
		WithNetSharedSerialization = false,
		WithPostSerialize = false,
		WithPostScriptConstruct = false,
	};
};

template <class CPPSTRUCT>
struct TStructOpsTypeTraits : public TStructOpsTypeTraitsBase2<CPPSTRUCT>
{
};

// A USTRUCT.
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct, CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	using UStruct::UStruct;
	virtual ~UScriptStruct() override;

	// Native operations of the C++ type behind the struct.
	struct COREUOBJECT_API ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
		virtual ~ICppStructOps() = default;

		virtual bool HasNoopConstructor() = 0;
		virtual bool HasZeroConstructor() = 0;
		virtual void Construct(void* Dest) = 0;
		virtual bool HasDestructor() = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual bool HasCopy() = 0;
		virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
		virtual bool HasIdentical() = 0;
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) = 0;

		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	template <class CPPSTRUCT>
	struct TCppStructOps : public ICppStructOps
	{
		typedef TStructOpsTypeTraits<CPPSTRUCT> TTraits;

		TCppStructOps() : ICppStructOps((int32)sizeof(CPPSTRUCT), (int32)alignof(CPPSTRUCT)) {}

		virtual bool HasNoopConstructor() override { return false; }
		virtual bool HasZeroConstructor() override { return TTraits::WithZeroConstructor; }
		// Value-initialises over zeroed memory, so members without initialisers start at zero.
		virtual void Construct(void* Dest) override
		{
			FMemory::Memzero(Dest, sizeof(CPPSTRUCT));
			if constexpr (!TTraits::WithZeroConstructor)
			{
				::new (Dest) CPPSTRUCT();
			}
		}
		virtual bool HasDestructor() override { return !std::is_trivially_destructible<CPPSTRUCT>::value; }
		virtual void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		virtual bool HasCopy() override { return true; }
		virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			for (int32 Index = 0; Index < ArrayDim; ++Index)
			{
				static_cast<CPPSTRUCT*>(Dest)[Index] = static_cast<const CPPSTRUCT*>(Src)[Index];
			}
			return true;
		}
		virtual bool HasIdentical() override { return TTraits::WithIdenticalViaEquality || TTraits::WithIdentical; }
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) override
		{
			(void)PortFlags;
			if constexpr (TTraits::WithIdenticalViaEquality)
			{
				bOutResult = *static_cast<const CPPSTRUCT*>(A) == *static_cast<const CPPSTRUCT*>(B);
				return true;
			}
			else if constexpr (TTraits::WithIdentical)
			{
				bOutResult = static_cast<const CPPSTRUCT*>(A)->Identical(static_cast<const CPPSTRUCT*>(B), PortFlags);
				return true;
			}
			else
			{
				(void)A;
				(void)B;
				bOutResult = false;
				return false;
			}
		}
	};

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	void SetCppStructOps(ICppStructOps* InOps);

	EStructFlags StructFlags = STRUCT_NoFlags;

	// The native constructor and destructor of the C++ type.
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	void ClearScriptStruct(void* Dest, int32 ArrayDim = 1) const;
	// Native comparison when the type has one, else property by property.
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags = 0) const;

	// C++ name of the struct ("F" + name).
	FString GetStructCPPName() const;

private:
	ICppStructOps* CppStructOps = nullptr;
};

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper,
	};
}

// A UCLASS.
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

	using UStruct::UStruct;

	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	// Short config name ("Game", "Engine") that selects the config file of CPF_Config properties.
	FName ClassConfigName;
	// Counter behind the "ClassName_N" names of new objects.
	int32 ClassUnique = 0;
	UObject* ClassDefaultObject = nullptr;
	TMap<FName, UFunction*> FuncMap;

	UClass* GetSuperClass() const;
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	EClassFlags GetClassFlags() const { return ClassFlags; }

	// The class default object, created (and rooted) on first request.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <class T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}
	FName GetDefaultObjectName() const;

	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);

	void CallAddReferencedObjects(UObject* Object, FReferenceCollector& Collector) const;
	bool ImplementsInterface(const UClass* SomeInterface) const { (void)SomeInterface; return false; }
	bool IsFunctionImplementedInScript(FName InFunctionName) const { (void)InFunctionName; return false; }

	// Path of the class in its script package ("/Script/Module.Name").
	FString GetPathNameSafe() const { return GetPathName(); }

private:
	UObject* CreateDefaultObject();
};

// A UFUNCTION, a delegate signature or an event: its parameters are its properties, in declaration order.
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	using UStruct::UStruct;

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	uint16 ReturnValueOffset = 0xffff;
	uint16 RPCId = 0;
	uint16 RPCResponseId = 0;

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	// Runs the native implementation on Obj with a parameter block, bypassing any networking route.
	void Invoke(UObject* Obj, void* Parms) const;

	FProperty* GetReturnProperty() const;
	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }
	UClass* GetOuterUClass() const;
	UClass* GetOwnerClass() const { return GetOuterUClass(); }
	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(GetSuperStruct()); }
	// Same parameter types in the same order.
	bool IsSignatureCompatibleWith(const UFunction* OtherFunction) const;

private:
	FNativeFuncPtr Func = nullptr;
};

// The signature of a dynamic delegate type.
class COREUOBJECT_API UDelegateFunction : public UFunction
{
	DECLARE_CLASS(UDelegateFunction, UFunction, CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	using UFunction::UFunction;
};

// A UENUM. Besides the declared enumerators it has the generated "<Enum>_MAX" entry, as in the engine.
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField, CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass,
	};

	using UField::UField;

	// Replaces the enumerators; the names are stored as written ("EFoo::A" for enum classes).
	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, const TArray<FString>& InDisplayNames, bool bAddMaxKeyIfMissing = true);

	ECppForm GetCppForm() const { return CppForm; }
	FString CppType;

	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const;
	// The name without the "EFoo::" prefix.
	FString GetNameStringByIndex(int32 Index) const;
	FString GetAuthoredNameStringByIndex(int32 Index) const { return GetNameStringByIndex(Index); }
	int64 GetValueByIndex(int32 Index) const;
	int32 GetIndexByValue(int64 InValue) const;
	FName GetNameByValue(int64 InValue) const;
	FString GetNameStringByValue(int64 InValue) const;
	int32 GetIndexByName(FName InName) const;
	// Accepts "A" or "EFoo::A", without case; INDEX_NONE when unknown.
	int32 GetIndexByNameString(const FString& SearchString) const;
	int64 GetValueByName(FName InName) const;
	int64 GetValueByNameString(const FString& SearchString) const;
	FText GetDisplayNameTextByIndex(int32 Index) const;
	FText GetDisplayNameTextByValue(int64 InValue) const;
	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }
	bool IsValidEnumName(FName InName) const { return GetIndexByName(InName) != INDEX_NONE; }
	int64 GetMaxEnumValue() const;
	FString GenerateEnumPrefix() const;

	template <typename EnumType>
	static FString GetValueAsString(const EnumType EnumeratorValue)
	{
		return StaticEnum<EnumType>()->GetNameStringByValue((int64)EnumeratorValue);
	}
	template <typename EnumType>
	static FText GetDisplayValueAsText(const EnumType EnumeratorValue)
	{
		return StaticEnum<EnumType>()->GetDisplayNameTextByValue((int64)EnumeratorValue);
	}

protected:
	TArray<TPair<FName, int64>> Names;
	TArray<FString> DisplayNames;
	ECppForm CppForm = ECppForm::Regular;
};

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper,
	};
	enum DeprecatedPropertyFlags
	{
		ExcludeDeprecated,
		IncludeDeprecated,
	};
	enum InterfaceClassFlags
	{
		ExcludeInterfaces,
		IncludeInterfaces,
	};
}

COREUOBJECT_API bool IsDeprecatedProperty_Internal(const FField* Field);

// Walks the properties (or functions) of a struct. With IncludeSuper the super structs' members come first, each
// struct's in declaration order.
template <class T>
class TFieldIterator
{
	static constexpr bool bIsProperty = std::is_base_of<FField, T>::value;
	typedef std::conditional_t<bIsProperty, FField, UField> FieldType;

public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags SuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags DeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: bIncludeDeprecated(DeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		(void)InterfaceFieldFlags;
		for (const UStruct* Struct = InStruct; Struct && NumStructs < MaxDepth; Struct = Struct->GetSuperStruct())
		{
			Structs[NumStructs++] = Struct;
			if (SuperClassFlags == EFieldIteratorFlags::ExcludeSuper)
			{
				break;
			}
		}
		StructIndex = NumStructs;
		AdvanceStruct();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	bool operator==(const TFieldIterator& Other) const { return Field == Other.Field; }
	bool operator!=(const TFieldIterator& Other) const { return Field != Other.Field; }

	TFieldIterator& operator++()
	{
		Field = Field->Next;
		SkipToMatch();
		return *this;
	}

	T* operator*() const { return static_cast<T*>(Field); }
	T* operator->() const { return static_cast<T*>(Field); }
	const UStruct* GetStruct() const { return StructIndex < NumStructs ? Structs[StructIndex] : nullptr; }

private:
	static constexpr int32 MaxDepth = 64;

	static FieldType* FirstField(const UStruct* Struct)
	{
		if constexpr (bIsProperty)
		{
			return Struct->ChildProperties;
		}
		else
		{
			return Struct->Children;
		}
	}

	bool Matches(FieldType* Candidate) const
	{
		if constexpr (bIsProperty)
		{
			if (!bIncludeDeprecated && IsDeprecatedProperty_Internal(Candidate))
			{
				return false;
			}
			return Candidate->IsA(T::StaticClass());
		}
		else
		{
			return Candidate->IsA(T::StaticClass());
		}
	}

	void AdvanceStruct()
	{
		while (StructIndex > 0)
		{
			--StructIndex;
			Field = FirstField(Structs[StructIndex]);
			SkipToMatchInStruct();
			if (Field)
			{
				return;
			}
		}
		Field = nullptr;
	}

	void SkipToMatchInStruct()
	{
		while (Field && !Matches(Field))
		{
			Field = Field->Next;
		}
	}

	void SkipToMatch()
	{
		SkipToMatchInStruct();
		if (!Field)
		{
			AdvanceStruct();
		}
	}

	const UStruct* Structs[MaxDepth] = {};
	int32 NumStructs = 0;
	int32 StructIndex = 0;
	FieldType* Field = nullptr;
	bool bIncludeDeprecated = true;
};

template <class T>
struct TFieldRange
{
	explicit TFieldRange(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags SuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Begin(InStruct, SuperClassFlags)
	{
	}

	friend TFieldIterator<T> begin(const TFieldRange& Range) { return Range.Begin; }
	friend TFieldIterator<T> end(const TFieldRange& Range) { (void)Range; return TFieldIterator<T>(nullptr); }

	TFieldIterator<T> Begin;
};

// The UScriptStruct of a struct type: the generated StaticStruct() of a USTRUCT, or one of the core structs below.
template <typename T>
struct TBaseStructure
{
	static UScriptStruct* Get() { return T::StaticStruct(); }
};

struct FVector;
struct FVector2D;
struct FRotator;
struct FQuat;
struct FTransform;
struct FLinearColor;
struct FColor;
struct FBox2D;
struct FIntPoint;
struct FSoftObjectPath;
struct FSoftClassPath;

#define HOST_DECLARE_BASE_STRUCTURE(TStruct) \
	template <> \
	struct TBaseStructure<TStruct> \
	{ \
		COREUOBJECT_API static UScriptStruct* Get(); \
	};

HOST_DECLARE_BASE_STRUCTURE(FVector)
HOST_DECLARE_BASE_STRUCTURE(FVector2D)
HOST_DECLARE_BASE_STRUCTURE(FRotator)
HOST_DECLARE_BASE_STRUCTURE(FQuat)
HOST_DECLARE_BASE_STRUCTURE(FTransform)
HOST_DECLARE_BASE_STRUCTURE(FLinearColor)
HOST_DECLARE_BASE_STRUCTURE(FColor)
HOST_DECLARE_BASE_STRUCTURE(FBox2D)
HOST_DECLARE_BASE_STRUCTURE(FIntPoint)
HOST_DECLARE_BASE_STRUCTURE(FSoftObjectPath)
HOST_DECLARE_BASE_STRUCTURE(FSoftClassPath)

#undef HOST_DECLARE_BASE_STRUCTURE
