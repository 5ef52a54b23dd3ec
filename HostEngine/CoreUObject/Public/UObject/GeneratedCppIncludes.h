/*
 * Turns C++ types and members into reflection data at run time. Generated code passes names, sizes
 * and callbacks to the Construct functions, and FPackageRegistrar keeps a package's construct
 * functions in lists so that types can be built when asked for. Members go through AddProperty,
 * which picks a TPropertyFactory specialisation from the C++ type; container factories call the
 * factory again for their elements. The Ops templates supply tables of plain function pointers,
 * which let untyped property code work on typed containers and delegates through void pointers.
 * Functions need a fixed order: AddFunction, then the parameter properties, then FinishFunction.
 */
#pragma once

// Included first by every file the header tool generates. The templates here turn the C++ type of each reflected
// member into its property, so the tool never has to compute a type's layout itself.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/DynamicDelegates.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <cstddef>
#include <new>
#include <type_traits>


// A forward declaration is enough for the TIsCoreStruct specialisations below. AddProperty takes
// sizeof of the member type, so a file that reflects such a member needs the full definition.
struct FVector;
struct FVector2D;
struct FRotator;
struct FQuat;
struct FTransform;
struct FLinearColor;
struct FColor;
struct FBox2D;
struct FIntPoint;

namespace UE4CodeGen_Private
{
	// The UClass of a class named in a reflected type. Generated files specialise it for every class they use, so
	// it works for classes that are only forward declared.
	template <typename T>
	struct TClassOf;

	// Types are handed around as functions rather than as pointers, because the object may not
	// exist until the function is called.
	typedef UClass* (*FClassConstructFn)();
	typedef UScriptStruct* (*FStructConstructFn)();
	typedef UEnum* (*FEnumConstructFn)();
	typedef UFunction* (*FFunctionConstructFn)();

	// The member initialisers let a generated file set just the fields that apply to its class.
	struct FClassParams
	{
		const TCHAR* PackageName = nullptr;
		const TCHAR* Name = nullptr;
		// A getter rather than a class pointer, so the super class can be obtained while this
		// class is being constructed, whatever order the two were registered in.
		UClass* (*SuperClass)() = nullptr;
		uint32 ClassFlags = 0;
		const TCHAR* ConfigName = nullptr;
		int32 Size = 0;
		int32 Alignment = 1;
		UClass::ClassConstructorType Constructor = nullptr;
		UClass::ClassAddReferencedObjectsType AddReferencedObjects = nullptr;
		void (*AddProperties)(UClass*) = nullptr;
		void (*AddFunctions)(UClass*) = nullptr;
	};

	// Enumerators are passed to ConstructUEnum as an array with a separate count; there is no
	// terminating entry.
	struct FEnumeratorParam
	{
		const TCHAR* Name;
		int64 Value;
		const TCHAR* DisplayName;
	};

	// Each builds its type once: the singleton is set before members are added, so types may refer to each other.
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const TCHAR* PackageName, const TCHAR* Name, UScriptStruct* (*SuperStruct)(), UScriptStruct::ICppStructOps* Ops, void (*AddProperties)(UScriptStruct*));
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const TCHAR* PackageName, const TCHAR* Name, UEnum::ECppForm CppForm, const FEnumeratorParam* Enumerators, int32 NumEnumerators);
	COREUOBJECT_API UFunction* ConstructDelegateSignature(UFunction*& OutFunction, const TCHAR* PackageName, const TCHAR* Name, EFunctionFlags Flags, int32 ParmsSize);
	// Takes no singleton reference, unlike the Construct functions. The returned function is the
	// owner to pass to AddProperty for each parameter, before FinishFunction is called on it.
	COREUOBJECT_API UFunction* AddFunction(UClass* Class, const TCHAR* Name, EFunctionFlags Flags, FNativeFuncPtr NativeFunc, int32 ParmsSize);
	// Counts the parameters and finds the return value once all parameter properties are in.
	COREUOBJECT_API void FinishFunction(UFunction* Function);
	COREUOBJECT_API void AddPropertyToStruct(UStruct* Owner, FProperty* Property, const TCHAR* RepNotify);
	// C++ can give neither the address nor the offset of a bit-field, so such a member cannot go
	// through AddProperty. It is described by a pair of accessor functions instead of an offset.
	COREUOBJECT_API void AddBitfieldProperty(UStruct* Owner, const TCHAR* Name, EPropertyFlags Flags, const TCHAR* RepNotify, FBoolProperty::FGetBitFn GetBit, FBoolProperty::FSetBitFn SetBit);

	// The types of one script package, registered when its module's library loads.
	struct COREUOBJECT_API FPackageRegistrar
	{
		// The fields hold raw pointers and counts, so the arrays passed in must outlive the
		// registrar; arrays with static storage do.
		FPackageRegistrar(const TCHAR* InPackageName, const FClassConstructFn* InClasses, int32 InNumClasses, const FStructConstructFn* InStructs, int32 InNumStructs,
			const FEnumConstructFn* InEnums, int32 InNumEnums, const FFunctionConstructFn* InDelegates, int32 InNumDelegates);

		const TCHAR* PackageName;
		const FClassConstructFn* Classes;
		int32 NumClasses;
		const FStructConstructFn* Structs;
		int32 NumStructs;
		const FEnumConstructFn* Enums;
		int32 NumEnums;
		const FFunctionConstructFn* Delegates;
		int32 NumDelegates;
		// Links the registrars into a list that is walked from GetFirst() until null.
		FPackageRegistrar* Next = nullptr;

		static FPackageRegistrar* GetFirst();
	};

	template <typename T>
	UScriptStruct* GetStruct()
	{
		return TBaseStructure<T>::Get();
	}

	// Depends on T so that a static_assert using it fires when a template is instantiated with a
	// bad type, not when the template itself is parsed.
	template <typename>
	constexpr bool TAlwaysFalse = false;

	// Structs with a StaticStruct() (USTRUCTs) and the core structs of TBaseStructure.
	template <typename T, typename = void>
	struct THasStaticStruct : std::false_type
	{
	};
	// Chosen when the expression T::StaticStruct() compiles. T must be complete at that point: for
	// a type that is only forward declared the test quietly yields false, and the struct factory
	// is then not selected.
	template <typename T>
	struct THasStaticStruct<T, std::void_t<decltype(T::StaticStruct())>> : std::true_type
	{
	};
	// The core structs have no StaticStruct() to detect, so they are listed by name. A new core
	// struct needs an entry here as well as a description that registers it for TBaseStructure.
	template <typename T>
	struct TIsCoreStruct : std::false_type
	{
	};
#define HOST_CORE_STRUCT(TStruct) \
	template <> \
	struct TIsCoreStruct<TStruct> : std::true_type \
	{ \
	};
	HOST_CORE_STRUCT(FVector)
	HOST_CORE_STRUCT(FVector2D)
	HOST_CORE_STRUCT(FRotator)
	HOST_CORE_STRUCT(FQuat)
	HOST_CORE_STRUCT(FTransform)
	HOST_CORE_STRUCT(FLinearColor)
	HOST_CORE_STRUCT(FColor)
	HOST_CORE_STRUCT(FBox2D)
	HOST_CORE_STRUCT(FIntPoint)
	HOST_CORE_STRUCT(FSoftObjectPath)
	HOST_CORE_STRUCT(FSoftClassPath)
#undef HOST_CORE_STRUCT

	template <typename T>
	struct TNativeValueOps
	{
		// Expects raw memory with the size and alignment of T. The global placement form bypasses
		// any operator new that T declares, and T() value-initialises, so plain data starts at
		// zero.
		static void Construct(void* Dest) { ::new (Dest) T(); }
		// Ends the lifetime of the value but does not free its memory, which belongs to the
		// caller.
		static void Destruct(void* Dest) { static_cast<T*>(Dest)->~T(); }
		// Assigns rather than constructs, so Dest must already hold a live T; on raw memory call
		// Construct first.
		static void Copy(void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
		// Num and Empty fill their slots in the table for values that are not containers, such as
		// delegates: the count is 0, and emptying resets to a default value. The container
		// templates below put their own versions in these slots.
		static int32 Num(const void* Container) { (void)Container; return 0; }
		static void Empty(void* Container, int32 Slack) { (void)Slack; *static_cast<T*>(Container) = T(); }

		static const FScriptContainerValueOps* Get()
		{
			// One table per T, created on first use and alive until exit, so properties can keep
			// the pointer. The entries are positional and must follow the field order of
			// FScriptContainerValueOps.
			static const FScriptContainerValueOps Ops = { &Construct, &Destruct, &Copy, &Num, &Empty };
			return &Ops;
		}
	};

	template <typename ArrayType>
	struct TArrayOps
	{
		static int32 Num(const void* Array) { return static_cast<const ArrayType*>(Array)->Num(); }
		static void Empty(void* Array, int32 Slack) { static_cast<ArrayType*>(Array)->Empty(Slack); }
		static void* GetData(void* Array) { return (void*)static_cast<ArrayType*>(Array)->GetData(); }
		// Appends defaulted elements and returns the index of the first one. With 3 elements and
		// Count 2, it inserts at 3 and returns 3; the new elements are 3 and 4.
		static int32 AddValues(void* Array, int32 Count)
		{
			ArrayType& Typed = *static_cast<ArrayType*>(Array);
			const int32 First = Typed.Num();
			Typed.InsertDefaulted(First, Count);
			return First;
		}
		static void InsertValues(void* Array, int32 Index, int32 Count) { static_cast<ArrayType*>(Array)->InsertDefaulted(Index, Count); }
		static void RemoveValues(void* Array, int32 Index, int32 Count) { static_cast<ArrayType*>(Array)->RemoveAt(Index, Count); }
		// Keeps the elements that fit and touches only the tail. Going from 5 to 3 removes 2
		// elements at index 3; going from 3 to 5 inserts 2 defaulted ones at index 3. An equal
		// size changes nothing.
		static void Resize(void* Array, int32 NewNum)
		{
			ArrayType& Typed = *static_cast<ArrayType*>(Array);
			if (NewNum > Typed.Num())
			{
				Typed.InsertDefaulted(Typed.Num(), NewNum - Typed.Num());
			}
			else if (NewNum < Typed.Num())
			{
				Typed.RemoveAt(NewNum, Typed.Num() - NewNum);
			}
		}
		static void SwapValues(void* Array, int32 A, int32 B) { static_cast<ArrayType*>(Array)->Swap(A, B); }

		static const FScriptArrayOps* Get()
		{
			typedef TNativeValueOps<ArrayType> FValue;
			// The inner braces fill the part common to all containers. Construct, Destruct and
			// Copy come from TNativeValueOps, while Num and Empty are the ones of this template;
			// using FValue's would report every array as empty.
			static const FScriptArrayOps Ops = { { &FValue::Construct, &FValue::Destruct, &FValue::Copy, &Num, &Empty }, &GetData, &AddValues, &InsertValues, &RemoveValues, &Resize, &SwapValues };
			return &Ops;
		}
	};

	template <typename SetType>
	struct TSetOps
	{
		typedef typename SetType::ElementType ElementType;

		static int32 Num(const void* Set) { return static_cast<const SetType*>(Set)->Num(); }
		static void Empty(void* Set, int32 Slack) { static_cast<SetType*>(Set)->Empty(Slack); }
		// Replaces the contents of OutElements with pointers into the set's own storage. They
		// become stale once the set is changed, so fetch them again after an add, a remove or a
		// rehash.
		static void GetElements(void* Set, TArray<void*>& OutElements)
		{
			OutElements.Reset();
			for (ElementType& Element : *static_cast<SetType*>(Set))
			{
				OutElements.Add((void*)&Element);
			}
		}
		static void AddElement(void* Set, const void* Element) { static_cast<SetType*>(Set)->Add(*static_cast<const ElementType*>(Element)); }
		static bool ContainsElement(const void* Set, const void* Element) { return static_cast<const SetType*>(Set)->Contains(*static_cast<const ElementType*>(Element)); }
		static void RemoveElement(void* Set, const void* Element)
		{
			// Element may point into this very set, for instance when it came from GetElements.
			// The copy keeps the value alive while Remove destroys the stored one.
			const ElementType Copy = *static_cast<const ElementType*>(Element);
			static_cast<SetType*>(Set)->Remove(Copy);
		}
		// Needed after elements were edited in place, because their old hash positions no longer
		// match their values. Re-adding them also merges duplicates: if the 2 in {1, 2} was
		// changed to 1, a single 1 remains.
		static void Rehash(void* Set)
		{
			SetType& Typed = *static_cast<SetType*>(Set);
			SetType Rebuilt;
			for (ElementType& Element : Typed)
			{
				Rebuilt.Add(MoveTemp(Element));
			}
			Typed = MoveTemp(Rebuilt);
		}

		static const FScriptSetOps* Get()
		{
			typedef TNativeValueOps<SetType> FValue;
			static const FScriptSetOps Ops = { { &FValue::Construct, &FValue::Destruct, &FValue::Copy, &Num, &Empty }, &GetElements, &AddElement, &ContainsElement, &RemoveElement, &Rehash };
			return &Ops;
		}
	};

	template <typename MapType>
	struct TMapOps
	{
		typedef typename MapType::KeyType KeyType;
		typedef typename MapType::ValueType ValueType;

		static int32 Num(const void* Map) { return static_cast<const MapType*>(Map)->Num(); }
		static void Empty(void* Map, int32 Slack) { static_cast<MapType*>(Map)->Empty(Slack); }
		// Fills two parallel arrays: the key at index i belongs to the value at index i. Both
		// point into the map and go stale when it changes.
		static void GetPairs(void* Map, TArray<void*>& OutKeys, TArray<void*>& OutValues)
		{
			OutKeys.Reset();
			OutValues.Reset();
			for (auto& Pair : *static_cast<MapType*>(Map))
			{
				OutKeys.Add((void*)&Pair.Key);
				OutValues.Add((void*)&Pair.Value);
			}
		}
		static void* AddPair(void* Map, const void* Key, const void* Value)
		{
			return &static_cast<MapType*>(Map)->Add(*static_cast<const KeyType*>(Key), *static_cast<const ValueType*>(Value));
		}
		// Returns the address of the stored value, adding a default one if the key is missing.
		// FindValue never adds and returns null for a missing key.
		static void* FindOrAdd(void* Map, const void* Key) { return &static_cast<MapType*>(Map)->FindOrAdd(*static_cast<const KeyType*>(Key)); }
		static void* FindValue(void* Map, const void* Key) { return static_cast<MapType*>(Map)->Find(*static_cast<const KeyType*>(Key)); }
		static void RemovePair(void* Map, const void* Key)
		{
			// Copied for the same reason as in TSetOps: Key may be the stored key that is about to
			// be destroyed.
			const KeyType Copy = *static_cast<const KeyType*>(Key);
			static_cast<MapType*>(Map)->Remove(Copy);
		}
		// Restores lookup after keys were edited in place. If two keys have become equal, the pair
		// visited later replaces the value of the earlier one.
		static void Rehash(void* Map)
		{
			MapType& Typed = *static_cast<MapType*>(Map);
			MapType Rebuilt;
			for (auto& Pair : Typed)
			{
				Rebuilt.Add(MoveTemp(Pair.Key), MoveTemp(Pair.Value));
			}
			Typed = MoveTemp(Rebuilt);
		}

		static const FScriptMapOps* Get()
		{
			typedef TNativeValueOps<MapType> FValue;
			static const FScriptMapOps Ops = { { &FValue::Construct, &FValue::Destruct, &FValue::Copy, &Num, &Empty }, &GetPairs, &AddPair, &FindOrAdd, &FindValue, &RemovePair, &Rehash };
			return &Ops;
		}
	};

	// Carries the arguments common to the property constructors. It is filled by position, so
	// reordering the fields means changing each brace initialiser below.
	struct FPropertyParams
	{
		FFieldVariant Owner;
		FName Name;
		EPropertyFlags Flags;
		// Counted from the start of whatever holds the value: the struct for a member, the element
		// itself for a container's inner property, where it is 0.
		int32 Offset;
		int32 ArrayDim;
	};

	// Reached when no specialisation matches, which turns an unsupported member type into a
	// compile error. The second parameter exists for enable_if, so a specialisation can match a
	// whole family of types, such as all enums.
	template <typename T, typename = void>
	struct TPropertyFactory
	{
		static_assert(TAlwaysFalse<T>, "This type cannot be a reflected property");
	};

	template <typename PropertyType>
	struct TSimplePropertyFactory
	{
		static FProperty* Create(const FPropertyParams& P) { return new PropertyType(P.Owner, P.Name, P.Flags, P.Offset, P.ArrayDim); }
	};

	// Matching is by exact type with no conversions, so each supported width and signedness has
	// its own line. The bool entry is for whole bool members; bit-fields use AddBitfieldProperty.
	template <> struct TPropertyFactory<bool> : TSimplePropertyFactory<FBoolProperty> {};
	template <> struct TPropertyFactory<int8> : TSimplePropertyFactory<FInt8Property> {};
	template <> struct TPropertyFactory<int16> : TSimplePropertyFactory<FInt16Property> {};
	template <> struct TPropertyFactory<int32> : TSimplePropertyFactory<FIntProperty> {};
	template <> struct TPropertyFactory<int64> : TSimplePropertyFactory<FInt64Property> {};
	template <> struct TPropertyFactory<uint16> : TSimplePropertyFactory<FUInt16Property> {};
	template <> struct TPropertyFactory<uint32> : TSimplePropertyFactory<FUInt32Property> {};
	template <> struct TPropertyFactory<uint64> : TSimplePropertyFactory<FUInt64Property> {};
	template <> struct TPropertyFactory<float> : TSimplePropertyFactory<FFloatProperty> {};
	template <> struct TPropertyFactory<double> : TSimplePropertyFactory<FDoubleProperty> {};
	template <> struct TPropertyFactory<FName> : TSimplePropertyFactory<FNameProperty> {};
	template <> struct TPropertyFactory<FString> : TSimplePropertyFactory<FStrProperty> {};
	template <> struct TPropertyFactory<FText> : TSimplePropertyFactory<FTextProperty> {};

	template <>
	struct TPropertyFactory<uint8>
	{
		// FByteProperty takes an enum before ArrayDim, so the simple factory does not fit. Null
		// means a plain number; the TEnumAsByte version passes the enum.
		static FProperty* Create(const FPropertyParams& P) { return new FByteProperty(P.Owner, P.Name, P.Flags, P.Offset, nullptr, P.ArrayDim); }
	};

	template <typename EnumType>
	struct TPropertyFactory<TEnumAsByte<EnumType>>
	{
		static FProperty* Create(const FPropertyParams& P) { return new FByteProperty(P.Owner, P.Name, P.Flags, P.Offset, StaticEnum<EnumType>(), P.ArrayDim); }
	};

	template <typename EnumType>
	struct TPropertyFactory<EnumType, std::enable_if_t<std::is_enum<EnumType>::value>>
	{
		static FProperty* Create(const FPropertyParams& P)
		{
			FEnumProperty* Property = new FEnumProperty(P.Owner, P.Name, P.Flags, P.Offset, StaticEnum<EnumType>(), P.ArrayDim);
			// The underlying property describes the same bytes as the enum property that owns it,
			// hence offset 0 and one element. An enum declared with uint8 gets an FByteProperty
			// here.
			const FPropertyParams Underlying = { FFieldVariant(Property), FName(TEXT("UnderlyingType")), CPF_None, 0, 1 };
			// The static_cast is not checked at run time, so the factory of the underlying type
			// must create a numeric property.
			Property->SetUnderlyingProperty(static_cast<FNumericProperty*>(TPropertyFactory<std::underlying_type_t<EnumType>>::Create(Underlying)));
			return Property;
		}
	};

	template <typename StructType>
	struct TPropertyFactory<StructType, std::enable_if_t<THasStaticStruct<StructType>::value || TIsCoreStruct<StructType>::value>>
	{
		static FProperty* Create(const FPropertyParams& P) { return new FStructProperty(P.Owner, P.Name, P.Flags, P.Offset, TBaseStructure<StructType>::Get(), P.ArrayDim); }
	};

	template <typename DelegateType>
	struct TPropertyFactory<DelegateType, std::enable_if_t<std::is_base_of<FMulticastScriptDelegate, DelegateType>::value>>
	{
		static FProperty* Create(const FPropertyParams& P)
		{
			// Passes the size and value functions of the concrete delegate type, not of its base,
			// so values are constructed and copied as the type the member really has.
			return new FMulticastInlineDelegateProperty(P.Owner, P.Name, P.Flags, P.Offset, (int32)sizeof(DelegateType), TNativeValueOps<DelegateType>::Get(), DelegateType::GetSignatureFunction(), P.ArrayDim);
		}
	};

	template <typename DelegateType>
	struct TPropertyFactory<DelegateType, std::enable_if_t<std::is_base_of<FScriptDelegate, DelegateType>::value>>
	{
		static FProperty* Create(const FPropertyParams& P)
		{
			return new FDelegateProperty(P.Owner, P.Name, P.Flags, P.Offset, (int32)sizeof(DelegateType), TNativeValueOps<DelegateType>::Get(), DelegateType::GetSignatureFunction(), P.ArrayDim);
		}
	};

	template <typename ObjectType>
	struct TPropertyFactory<ObjectType*>
	{
		static FProperty* Create(const FPropertyParams& P)
		{
			// UClass pointers get a class property that accepts any class. As the other branch is
			// discarded at compile time, TClassOf needs no specialisation for UClass. The
			// remove_cv lets a pointer to const map to the same class as a plain pointer.
			if constexpr (std::is_same<std::remove_cv_t<ObjectType>, UClass>::value)
			{
				return new FClassProperty(P.Owner, P.Name, P.Flags, P.Offset, UObject::StaticClass(), P.ArrayDim);
			}
			else
			{
				return new FObjectProperty(P.Owner, P.Name, P.Flags, P.Offset, TClassOf<std::remove_cv_t<ObjectType>>::Get(), P.ArrayDim);
			}
		}
	};

	template <typename ObjectType>
	struct TPropertyFactory<TSubclassOf<ObjectType>>
	{
		// FClassProperty also serves raw UClass* members, so the wrapper must have the same size.
		// CPF_UObjectWrapper tells the two kinds of member apart.
		static_assert(sizeof(TSubclassOf<ObjectType>) == sizeof(UClass*), "TSubclassOf must hold exactly one class pointer");
		static FProperty* Create(const FPropertyParams& P) { return new FClassProperty(P.Owner, P.Name, P.Flags | CPF_UObjectWrapper, P.Offset, TClassOf<ObjectType>::Get(), P.ArrayDim); }
	};

	template <typename ObjectType, typename... Rest>
	struct TPropertyFactory<TWeakObjectPtr<ObjectType, Rest...>>
	{
		static_assert(sizeof(TWeakObjectPtr<ObjectType, Rest...>) == sizeof(FWeakObjectPtr), "TWeakObjectPtr must hold exactly one FWeakObjectPtr");
		static FProperty* Create(const FPropertyParams& P) { return new FWeakObjectProperty(P.Owner, P.Name, P.Flags | CPF_UObjectWrapper, P.Offset, TClassOf<ObjectType>::Get(), P.ArrayDim); }
	};

	template <typename ObjectType>
	struct TPropertyFactory<TSoftObjectPtr<ObjectType>>
	{
		static_assert(sizeof(TSoftObjectPtr<ObjectType>) == sizeof(FSoftObjectPtr), "TSoftObjectPtr must hold exactly one FSoftObjectPtr");
		static FProperty* Create(const FPropertyParams& P) { return new FSoftObjectProperty(P.Owner, P.Name, P.Flags | CPF_UObjectWrapper, P.Offset, TClassOf<ObjectType>::Get(), P.ArrayDim); }
	};

	template <typename ObjectType>
	struct TPropertyFactory<TSoftClassPtr<ObjectType>>
	{
		static_assert(sizeof(TSoftClassPtr<ObjectType>) == sizeof(FSoftObjectPtr), "TSoftClassPtr must hold exactly one FSoftObjectPtr");
		static FProperty* Create(const FPropertyParams& P) { return new FSoftClassProperty(P.Owner, P.Name, P.Flags | CPF_UObjectWrapper, P.Offset, TClassOf<ObjectType>::Get(), P.ArrayDim); }
	};

	template <typename ElementType, typename... Rest>
	struct TPropertyFactory<TArray<ElementType, Rest...>>
	{
		static FProperty* Create(const FPropertyParams& P)
		{
			typedef TArray<ElementType, Rest...> ArrayType;
			FArrayProperty* Property = new FArrayProperty(P.Owner, P.Name, P.Flags, P.Offset, (int32)sizeof(ArrayType), TArrayOps<ArrayType>::Get(), P.ArrayDim);
			// The inner property is owned by the array property, not by the struct. Its offset is
			// 0 because it is applied to an element's address, and it keeps only the flags in the
			// propagate mask.
			const FPropertyParams Inner = { FFieldVariant(Property), P.Name, P.Flags & CPF_PropagateToArrayInner, 0, 1 };
			Property->SetInner(TPropertyFactory<ElementType>::Create(Inner));
			return Property;
		}
	};

	template <typename ElementType, typename... Rest>
	struct TPropertyFactory<TSet<ElementType, Rest...>>
	{
		static FProperty* Create(const FPropertyParams& P)
		{
			typedef TSet<ElementType, Rest...> SetType;
			FSetProperty* Property = new FSetProperty(P.Owner, P.Name, P.Flags, P.Offset, (int32)sizeof(SetType), TSetOps<SetType>::Get(), P.ArrayDim);
			const FPropertyParams Element = { FFieldVariant(Property), P.Name, P.Flags & CPF_PropagateToSetElement, 0, 1 };
			Property->SetElementProp(TPropertyFactory<ElementType>::Create(Element));
			return Property;
		}
	};

	template <typename KeyType, typename ValueType, typename... Rest>
	struct TPropertyFactory<TMap<KeyType, ValueType, Rest...>>
	{
		static FProperty* Create(const FPropertyParams& P)
		{
			typedef TMap<KeyType, ValueType, Rest...> MapType;
			FMapProperty* Property = new FMapProperty(P.Owner, P.Name, P.Flags, P.Offset, (int32)sizeof(MapType), TMapOps<MapType>::Get(), P.ArrayDim);
			// Key and value share an owner, so the key gets a suffix: a map named Scores has the
			// key property Scores_Key and the value property Scores. Both offsets are 0 because
			// TMapOps hands out separate pointers to key and value.
			const FPropertyParams Key = { FFieldVariant(Property), FName(*(P.Name.ToString() + TEXT("_Key"))), P.Flags & CPF_PropagateToMapKey, 0, 1 };
			const FPropertyParams Value = { FFieldVariant(Property), P.Name, P.Flags & CPF_PropagateToMapValue, 0, 1 };
			Property->SetKeyAndValue(TPropertyFactory<KeyType>::Create(Key), TPropertyFactory<ValueType>::Create(Value));
			return Property;
		}
	};

	// Adds the property that describes a member (or a parameter) of C++ type T at Offset of Owner.
	template <typename T>
	void AddProperty(UStruct* Owner, const TCHAR* Name, EPropertyFlags Flags, int32 Offset, const TCHAR* RepNotify)
	{
		typedef std::remove_all_extents_t<T> ElementType;
		// Gives 1 for a plain member and the element count for a C array: int32[4] is 16 / 4 = 4.
		// Nested arrays are flattened, so int32[2][3] gives 24 / 4 = 6.
		const int32 ArrayDim = (int32)(sizeof(T) / sizeof(ElementType));
		const FPropertyParams Params = { FFieldVariant(Owner), FName(Name), Flags, Offset, ArrayDim };
		// Const is stripped first because the factories are specialised on unqualified types; a
		// const parameter would otherwise hit the static_assert.
		AddPropertyToStruct(Owner, TPropertyFactory<std::remove_cv_t<ElementType>>::Create(Params), RepNotify);
	}
}
