/*
 * Implements the property types that describe a value in raw memory: how to create, destroy, copy
 * and compare it, name its C++ type and report object references in it. Initialize and destroy
 * cover all ArrayDim slots of a property, copies take a count, and comparisons and reference
 * collection handle one slot. Containers and delegates go through tables of native operations,
 * because their element type is known only at run time. In comparisons a null second value stands
 * for the type's default. The number parsers here accept a text only if all of it is used.
 */
#include "UObject/UnrealType.h"

#include "HAL/UnrealMemory.h"
#include "UObject/Class.h"

#include <cerrno>
#include <cstdlib>

// Each line supplies the field-class support for one property type, which CastField relies on to
// tell them apart.
IMPLEMENT_FIELD(FProperty)
IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)
IMPLEMENT_FIELD(FByteProperty)
IMPLEMENT_FIELD(FBoolProperty)
IMPLEMENT_FIELD(FNameProperty)
IMPLEMENT_FIELD(FStrProperty)
IMPLEMENT_FIELD(FTextProperty)
IMPLEMENT_FIELD(FEnumProperty)
IMPLEMENT_FIELD(FStructProperty)
IMPLEMENT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FClassProperty)
IMPLEMENT_FIELD(FWeakObjectProperty)
IMPLEMENT_FIELD(FSoftObjectProperty)
IMPLEMENT_FIELD(FSoftClassProperty)
IMPLEMENT_FIELD(FArrayProperty)
IMPLEMENT_FIELD(FSetProperty)
IMPLEMENT_FIELD(FMapProperty)
IMPLEMENT_FIELD(FDelegatePropertyBase)
IMPLEMENT_FIELD(FDelegateProperty)
IMPLEMENT_FIELD(FMulticastDelegateProperty)
IMPLEMENT_FIELD(FMulticastInlineDelegateProperty)

namespace
{
	// Chooses the C++ prefix by ancestry: a class "Door" that descends from the engine's Actor
	// becomes "ADoor", any other "UDoor". A null class falls back to "UObject".
	FString ClassCPPName(const UClass* Class)
	{
		if (Class == nullptr)
		{
			return FString(TEXT("UObject"));
		}
		for (const UClass* Super = Class; Super; Super = Super->GetSuperClass())
		{
			// The outer is checked as well as the name, so an unrelated class called Actor in
			// another package does not earn the "A" prefix.
			if (Super->GetName() == TEXT("Actor") && Super->GetOuter() && Super->GetOuter()->GetName() == TEXT("/Script/Engine"))
			{
				return FString(TEXT("A")) + Class->GetName();
			}
		}
		return FString(TEXT("U")) + Class->GetName();
	}

	FString TrimmedNumber(const TCHAR* Text)
	{
		// Null text is treated as empty, which the parsers below then reject.
		FString Result(Text ? Text : TEXT(""));
		Result.TrimStartAndEndInline();
		return Result;
	}
}

namespace UE4CodeGen_Private
{
	// On failure OutValue is left untouched, so a caller's default survives. The unsigned and
	// floating-point versions keep the same rule.
	bool ParseSignedInteger(const TCHAR* Text, int64& OutValue)
	{
		const FString Trimmed = TrimmedNumber(Text);
		if (Trimmed.IsEmpty())
		{
			return false;
		}
		char* End = nullptr;
		// strtoll sets errno on overflow but does not clear it on success, so an old error would
		// otherwise make a good number fail.
		errno = 0;
		// Base 0 lets the text choose: "16" and "0x10" both give 16, while a leading zero means
		// octal, so "010" gives 8.
		const long long Value = std::strtoll(*Trimmed, &End, 0);
		// Three refusals: a value out of range, no digits at all, and leftover characters, as in
		// "12abc", where End stops at the "a".
		if (errno != 0 || End == *Trimmed || *End != 0)
		{
			return false;
		}
		OutValue = (int64)Value;
		return true;
	}

	bool ParseUnsignedInteger(const TCHAR* Text, uint64& OutValue)
	{
		const FString Trimmed = TrimmedNumber(Text);
		// The minus sign needs its own test because strtoull accepts it and wraps: "-1" would come
		// back as 18446744073709551615.
		if (Trimmed.IsEmpty() || Trimmed.StartsWith(TEXT("-")))
		{
			return false;
		}
		char* End = nullptr;
		errno = 0;
		const unsigned long long Value = std::strtoull(*Trimmed, &End, 0);
		if (errno != 0 || End == *Trimmed || *End != 0)
		{
			return false;
		}
		OutValue = (uint64)Value;
		return true;
	}

	bool ParseFloatingPoint(const TCHAR* Text, double& OutValue)
	{
		FString Trimmed = TrimmedNumber(Text);
		// Accepts C++ float literals: "1.5f" is cut to "1.5". "inf" also ends in "f" and must keep
		// it to remain readable for strtod.
		if (Trimmed.EndsWith(TEXT("f")) && !Trimmed.EndsWith(TEXT("inf")))
		{
			Trimmed.LeftChopInline(1);
		}
		// Tested after the cut, so a lone "f" is rejected as well as blank text.
		if (Trimmed.IsEmpty())
		{
			return false;
		}
		char* End = nullptr;
		const double Value = std::strtod(*Trimmed, &End);
		// Success depends only on strtod consuming the whole text, so "inf" and "nan" are valid
		// input.
		if (End == *Trimmed || *End != 0)
		{
			return false;
		}
		OutValue = Value;
		return true;
	}

	FString FloatingPointToString(double Value, bool bSinglePrecision)
	{
		// Narrowing first selects the float overload, so a single-precision value is written as a
		// float and not with the extra digits of its double form.
		return bSinglePrecision ? LexToString((float)Value) : LexToString(Value);
	}
}

// InElementSize is the distance in bytes between slots of a static array and InArrayDim the number
// of slots; a plain member has 1.
FProperty::FProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, int32 InArrayDim)
	: FField(InOwner, InName)
	, ArrayDim(InArrayDim)
	, ElementSize(InElementSize)
	, PropertyFlags(InFlags)
	, Offset_Internal(InOffset)
{
}

bool IsDeprecatedProperty_Internal(const FField* Field)
{
	// Fields that are not properties fail the cast and count as not deprecated.
	const FProperty* Property = CastField<FProperty>(Field);
	return Property && Property->HasAnyPropertyFlags(CPF_Deprecated);
}

// Ends with a freshly initialized value, not raw memory, so the owner can still use or destroy it
// normally. All slots of a static array are reset.
void FProperty::ClearValue(void* Data) const
{
	DestroyValueInternal(Data);
	InitializeValueInternal(Data);
}

bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	// A null B is passed on as null and not offset, since Identical takes it to mean "compare with
	// the default".
	return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), B ? ContainerPtrToValuePtr<void>(B, ArrayIndex) : nullptr, PortFlags);
}

// Nothing to report for types without object references. Types that can hold them override this.
void FProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	(void)Value;
	(void)Collector;
	(void)Referencer;
}

FString FByteProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	// With an enum attached, the byte is the storage of a TEnumAsByte; without one it is a plain
	// number.
	return Enum ? FString::Printf(TEXT("TEnumAsByte<%s>"), *Enum->GetName()) : FString(TEXT("uint8"));
}

// For a member that is a real bool and fills its own storage.
FBoolProperty::FBoolProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, (int32)sizeof(bool), InArrayDim)
{
}

// For a bitfield member, whose address cannot be taken. Offset and mask are unknown at this point
// and remain 0 until LocateBitfield works them out through the two accessors.
FBoolProperty::FBoolProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, FGetBitFn InGetBit, FSetBitFn InSetBit)
	: FProperty(InOwner, InName, InFlags, 0, 1, 1)
	, FieldMask(0)
	, GetBit(InGetBit)
	, SetBit(InSetBit)
{
}

void FBoolProperty::SetPropertyValue(void* A, bool bValue) const
{
	uint8* Byte = static_cast<uint8*>(A);
	// A real bool is written whole. A bitfield shares its byte, so only the bits in FieldMask
	// change: with mask 0x04, setting true turns 0x01 into 0x05, and false turns it back.
	if (IsNativeBool())
	{
		*reinterpret_cast<bool*>(Byte) = bValue;
		return;
	}
	*Byte = bValue ? (uint8)(*Byte | FieldMask) : (uint8)(*Byte & ~FieldMask);
}

// Finds a bitfield's position by switching it through the accessors and seeing which byte changes.
// Container must be an instance the accessors can work on, with ContainerSize readable bytes.
// Properties without accessors are left as they are.
void FBoolProperty::LocateBitfield(void* Container, int32 ContainerSize)
{
	if (GetBit == nullptr || SetBit == nullptr || Container == nullptr)
	{
		return;
	}
	uint8* Bytes = static_cast<uint8*>(Container);
	const bool bOldValue = GetBit(Container);
	// The snapshot is taken with the flag forced off. If it were taken as found, a flag that was
	// already on would show no difference after being set.
	SetBit(Container, false);
	TArray<uint8> Cleared;
	Cleared.Append(Bytes, ContainerSize);
	SetBit(Container, true);
	for (int32 Index = 0; Index < ContainerSize; ++Index)
	{
		// XOR leaves just the flag's bit. If byte 5 goes from 0x01 to 0x05, the difference is
		// 0x04, so the offset becomes 5 and the mask 0x04.
		const uint8 Difference = (uint8)(Bytes[Index] ^ Cleared[Index]);
		if (Difference != 0)
		{
			Offset_Internal = Index;
			FieldMask = Difference;
			break;
		}
	}
	// Puts back the value read at the start, so probing leaves the container's flag as it was.
	SetBit(Container, bOldValue);
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	// The default to compare with when B is null is false.
	return GetPropertyValue(A) == (B ? GetPropertyValue(B) : false);
}

FString FBoolProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString(IsNativeBool() ? TEXT("bool") : TEXT("uint8"));
}

void FBoolProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Goes through SetPropertyValue and not a memory fill, because clearing the entire byte of
		// a bitfield would also reset its neighbours.
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, false);
	}
}

void FBoolProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Reads and writes flag by flag for the same reason: copying the byte would overwrite
		// other flags that share it in the destination.
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, GetPropertyValue(static_cast<const uint8*>(Src) + Index * ElementSize));
	}
}

FString FNameProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString(TEXT("FName"));
}

bool FStrProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const FString& ValueA = *GetPropertyValuePtr(A);
	// Asks for case sensitivity explicitly because FString's == ignores case; "Door" and "door"
	// must count as different values here. Against null, only an empty string is identical.
	return B ? ValueA.Equals(*GetPropertyValuePtr(B), ESearchCase::CaseSensitive) : ValueA.IsEmpty();
}

FString FStrProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString(TEXT("FString"));
}

bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const FText& ValueA = *GetPropertyValuePtr(A);
	const FText ValueB = B ? *GetPropertyValuePtr(B) : FText();
	// Texts that look the same still differ if just one of them is culture invariant or transient,
	// so this comes before any comparison of content.
	if (ValueA.IsCultureInvariant() != ValueB.IsCultureInvariant() || ValueA.IsTransient() != ValueB.IsTransient())
	{
		return false;
	}
	// The identity test is the quick way out; failing that, the displayed strings are compared
	// with case.
	return ValueA.IdenticalTo(ValueB) || ValueA.ToString().Equals(ValueB.ToString(), ESearchCase::CaseSensitive);
}

FString FTextProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString(TEXT("FText"));
}

// The element size is passed as 0 because it depends on the integer type behind the enum, which
// SetUnderlyingProperty supplies afterwards.
FEnumProperty::FEnumProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, 0, InArrayDim)
	, Enum(InEnum)
{
}

FEnumProperty::~FEnumProperty()
{
	delete UnderlyingProp;
}

// Takes ownership of the new property and deletes the previous one. The element size follows it: a
// one-byte integer makes this a one-byte property. Initialize and copy depend on that size, so
// this has to be called before they are used.
void FEnumProperty::SetUnderlyingProperty(FNumericProperty* InUnderlyingProp)
{
	delete UnderlyingProp;
	UnderlyingProp = InUnderlyingProp;
	ElementSize = InUnderlyingProp ? InUnderlyingProp->ElementSize : 0;
}

FString FEnumProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return Enum ? Enum->GetName() : FString(TEXT("uint8"));
}

void FEnumProperty::InitializeValueInternal(void* Dest) const
{
	// Zeroes all slots in one go: an element size of 1 and an ArrayDim of 4 clears 4 bytes.
	FMemory::Memzero(Dest, (SIZE_T)(ElementSize * ArrayDim));
}

void FEnumProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	FMemory::Memcpy(Dest, Src, (SIZE_T)(ElementSize * Count));
}

// Copies the struct's size once, here. The struct must already have its final size, or the stride
// between slots will be wrong.
FStructProperty::FStructProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UScriptStruct* InStruct, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InStruct ? InStruct->GetPropertiesSize() : 0, InArrayDim)
	, Struct(InStruct)
{
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct ? Struct->GetMinAlignment() : 1;
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// Without a struct there is nothing to compare, so the values count as identical.
	if (Struct == nullptr)
	{
		return true;
	}
	if (B)
	{
		return Struct->CompareScriptStruct(A, B, PortFlags);
	}
	// With no second value, a default one is built in temporary memory of the struct's size and
	// alignment and compared with A. Zeroing alone is not enough, as a struct's initialization can
	// set other values.
	void* DefaultValue = FMemory::MallocZeroed((SIZE_T)Struct->GetPropertiesSize(), (uint32)Struct->GetMinAlignment());
	Struct->InitializeStruct(DefaultValue);
	const bool bResult = Struct->CompareScriptStruct(A, DefaultValue, PortFlags);
	// The struct's members may own memory, so it is destroyed before the block is freed.
	Struct->DestroyStruct(DefaultValue);
	FMemory::Free(DefaultValue);
	return bResult;
}

FString FStructProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return Struct ? Struct->GetStructCPPName() : FString(TEXT("FStruct"));
}

bool FStructProperty::ContainsObjectReference() const
{
	return Struct && Struct->ContainsObjectReference();
}

void FStructProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	// Delegates to the struct, which must not be null here. The same holds for initializing,
	// destroying and copying.
	Struct->CollectReferences(Value, Collector, Referencer);
}

void FStructProperty::InitializeValueInternal(void* Dest) const
{
	// Passing ArrayDim makes the struct initialize every slot of a static array, not just the
	// first.
	Struct->InitializeStruct(Dest, ArrayDim);
}

void FStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyStruct(Dest, ArrayDim);
}

void FStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	Struct->CopyScriptStruct(Dest, Src, Count);
}

FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, int32 InArrayDim, UClass* InPropertyClass)
	: FProperty(InOwner, InName, InFlags, InOffset, InElementSize, InArrayDim)
	, PropertyClass(InPropertyClass)
{
}

FString FObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	// Gives for example "ADoor*" for an actor class and "UObject*" when no class is set.
	return ClassCPPName(PropertyClass) + TEXT("*");
}

void FObjectProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	// Hands over the stored pointer itself, not the object, so the collector may clear it. That is
	// why sets and maps rehash after collecting.
	Collector.HandleObjectReference(*static_cast<UObject**>(Value), Referencer, this);
}

// The referenced object is itself a class, so PropertyClass is UClass; MetaClass holds the base
// class that the value is declared with.
FClassProperty::FClassProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim)
	: FObjectProperty(InOwner, InName, InFlags, InOffset, UClass::StaticClass(), InArrayDim)
	, MetaClass(InMetaClass)
{
}

FString FClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	// The wrapper flag separates the two C++ spellings of the same storage: "TSubclassOf<ADoor>"
	// with it, a bare "UClass*" without.
	return HasAnyPropertyFlags(CPF_UObjectWrapper) ? FString::Printf(TEXT("TSubclassOf<%s>"), *ClassCPPName(MetaClass)) : FString(TEXT("UClass*"));
}

FString FWeakObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString::Printf(TEXT("TWeakObjectPtr<%s>"), *ClassCPPName(PropertyClass));
}

FString FSoftObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString::Printf(TEXT("TSoftObjectPtr<%s>"), *ClassCPPName(PropertyClass));
}

// As in FClassProperty, the target is a UClass and the declared base class is kept separately in
// MetaClass, which is what the C++ type name shows.
FSoftClassProperty::FSoftClassProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim)
	: FSoftObjectProperty(InOwner, InName, InFlags, InOffset, UClass::StaticClass(), InArrayDim)
	, MetaClass(InMetaClass)
{
}

FString FSoftClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString::Printf(TEXT("TSoftClassPtr<%s>"), *ClassCPPName(MetaClass));
}

// InElementSize is the size of the array object itself, used to step through static array slots.
// The elements inside are described by Inner. Sets and maps follow the same scheme.
FArrayProperty::FArrayProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, const FScriptArrayOps* InOps, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InElementSize, InArrayDim)
	, ArrayOps(InOps)
{
}

FArrayProperty::~FArrayProperty()
{
	// The array property owns its inner property, just as sets and maps own theirs.
	delete Inner;
}

bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptArrayHelper HelperA(this, A);
	if (B == nullptr)
	{
		return HelperA.Num() == 0;
	}
	FScriptArrayHelper HelperB(this, B);
	// Comparing counts first also keeps the loop below from reading past the end of the shorter
	// array.
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		// Order matters: {1, 2} and {2, 1} are different arrays. Elements are compared by the
		// inner property, so nested types apply their own rules.
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

FString FArrayProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString::Printf(TEXT("TArray<%s>"), Inner ? *Inner->GetCPPType() : TEXT("void"));
}

void FArrayProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	FScriptArrayHelper Helper(this, Value);
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		// The inner property sees one element at a time, which lets arrays of structs reach
		// references nested inside them.
		Inner->CollectReferences(Helper.GetRawPtr(Index), Collector, Referencer);
	}
}

void FArrayProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Runs the container's native constructor through the operations table, since the element
		// type is not known here.
		ArrayOps->Value.Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FArrayProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ArrayOps->Value.Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FArrayProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Copies through the native operation and not as bytes. A byte copy would leave two arrays
		// pointing at the same allocation.
		ArrayOps->Value.Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

FSetProperty::FSetProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, const FScriptSetOps* InOps, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InElementSize, InArrayDim)
	, SetOps(InOps)
{
}

FSetProperty::~FSetProperty()
{
	delete ElementProp;
}

bool FSetProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const int32 NumA = SetOps->Value.Num(A);
	if (B == nullptr)
	{
		return NumA == 0;
	}
	// Equal counts let the loop test only one direction: elements of a set are unique, so if all
	// of A's are in B, B has no room for others. Order plays no part, so {1, 2} equals {2, 1}.
	if (NumA != SetOps->Value.Num(B))
	{
		return false;
	}
	TArray<void*> Elements;
	SetOps->GetElements(const_cast<void*>(A), Elements);
	for (void* Element : Elements)
	{
		if (!SetOps->ContainsElement(B, Element))
		{
			return false;
		}
	}
	return true;
}

FString FSetProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString::Printf(TEXT("TSet<%s>"), ElementProp ? *ElementProp->GetCPPType() : TEXT("void"));
}

void FSetProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	TArray<void*> Elements;
	// Fetches pointers to the elements in place, so references are visited in the set's own
	// storage.
	SetOps->GetElements(Value, Elements);
	for (void* Element : Elements)
	{
		ElementProp->CollectReferences(Element, Collector, Referencer);
	}
	// Cleared references change hashed elements.
	SetOps->Rehash(Value);
}

void FSetProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetOps->Value.Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FSetProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetOps->Value.Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FSetProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SetOps->Value.Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

FMapProperty::FMapProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, const FScriptMapOps* InOps, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InElementSize, InArrayDim)
	, MapOps(InOps)
{
}

FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

bool FMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const int32 NumA = MapOps->Value.Num(A);
	if (B == nullptr)
	{
		return NumA == 0;
	}
	// As with sets, equal counts and unique keys mean that finding each key of A in B is enough.
	if (NumA != MapOps->Value.Num(B))
	{
		return false;
	}
	TArray<void*> Keys;
	TArray<void*> Values;
	MapOps->GetPairs(const_cast<void*>(A), Keys, Values);
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		void* OtherValue = MapOps->FindValue(const_cast<void*>(B), Keys[Index]);
		// A missing key and a differing value both end the comparison. {a: 1} and {a: 2} pass the
		// count and key tests but fail here.
		if (OtherValue == nullptr || !ValueProp->Identical(Values[Index], OtherValue, PortFlags))
		{
			return false;
		}
	}
	return true;
}

FString FMapProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	return FString::Printf(TEXT("TMap<%s, %s>"), KeyProp ? *KeyProp->GetCPPType() : TEXT("void"), ValueProp ? *ValueProp->GetCPPType() : TEXT("void"));
}

// References on either side are enough, so a map from names to objects has to be visited as well.
bool FMapProperty::ContainsObjectReference() const
{
	return (KeyProp && KeyProp->ContainsObjectReference()) || (ValueProp && ValueProp->ContainsObjectReference());
}

void FMapProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	TArray<void*> Keys;
	TArray<void*> Values;
	MapOps->GetPairs(Value, Keys, Values);
	// Asked once, before the loop, because it also decides on the rehash at the end.
	const bool bKeysHaveReferences = KeyProp->ContainsObjectReference();
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		if (bKeysHaveReferences)
		{
			KeyProp->CollectReferences(Keys[Index], Collector, Referencer);
		}
		if (ValueProp->ContainsObjectReference())
		{
			ValueProp->CollectReferences(Values[Index], Collector, Referencer);
		}
	}
	// Only keys determine where a pair is stored. A cleared value leaves the lookup intact, but a
	// cleared key would sit under its old hash.
	if (bKeysHaveReferences)
	{
		MapOps->Rehash(Value);
	}
}

void FMapProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		MapOps->Value.Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FMapProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		MapOps->Value.Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FMapProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The native copy also duplicates the pairs, so source and destination do not share
		// storage.
		MapOps->Value.Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

// InOps lets the single-cast and multicast variants share the code below. InSignatureFunction may
// be null; the type name then falls back to a generic one.
FDelegatePropertyBase::FDelegatePropertyBase(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, const FScriptContainerValueOps* InOps, UFunction* InSignatureFunction, int32 InArrayDim)
	: FProperty(InOwner, InName, InFlags, InOffset, InElementSize, InArrayDim)
	, SignatureFunction(InSignatureFunction)
	, NativeOps(InOps)
{
}

void FDelegatePropertyBase::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// A delegate has a constructor of its own, so it is built in place in each slot through
		// the table.
		NativeOps->Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FDelegatePropertyBase::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		NativeOps->Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FDelegatePropertyBase::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		NativeOps->Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

bool FDelegateProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const FScriptDelegate& ValueA = *static_cast<const FScriptDelegate*>(A);
	// Without a second value, a delegate equals the default as long as it is unbound.
	return B ? ValueA == *static_cast<const FScriptDelegate*>(B) : !ValueA.IsBound();
}

FString FDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	// The signature function's name carries a suffix that the C++ type lacks:
	// "OnOpen__DelegateSignature" gives "FOnOpen". With no signature the result is
	// "FScriptDelegate".
	return FString::Printf(TEXT("F%s"), SignatureFunction ? *SignatureFunction->GetName().Replace(TEXT("__DelegateSignature"), TEXT("")) : TEXT("ScriptDelegate"));
}

bool FMulticastDelegateProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const FMulticastScriptDelegate& ValueA = *static_cast<const FMulticastScriptDelegate*>(A);
	// The default is a delegate with nothing bound, so one with bindings is never identical to
	// null.
	return B ? ValueA == *static_cast<const FMulticastScriptDelegate*>(B) : !ValueA.IsBound();
}

FString FMulticastDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)ExtendedTypeText;
	(void)CPPExportFlags;
	// Strips the suffix as the single-cast version does, but falls back to
	// "FMulticastScriptDelegate".
	return FString::Printf(TEXT("F%s"), SignatureFunction ? *SignatureFunction->GetName().Replace(TEXT("__DelegateSignature"), TEXT("")) : TEXT("MulticastScriptDelegate"));
}
