/*
 * Describes values in raw memory at run time: a property knows where its value lies in a container
 * and how to construct, destroy, copy, compare and scan it. Public calls on the base add the
 * offset and forward to protected virtual hooks, which a template implements for native C++ types.
 * Containers and delegates go through tables of function pointers instead, and helper classes put
 * index-based access on top of those tables. Some properties are completed after construction: an
 * enum needs its underlying property, a container its inner ones, and a bitfield its located bit,
 * before values are handled.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "UObject/Field.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

#include <new>
#include <type_traits>
#include <utility>

// The code below uses these types through pointers and references, so forward declarations are
// enough.
class UEnum;
class UScriptStruct;
class UFunction;
class FReferenceCollector;

// A reflected member variable, function parameter or container element: where the value is and how to handle it.
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField)

public:
	// InElementSize is the size of one element and not of the whole member: int32 X[3] passes 4
	// and 3, never 12.
	FProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, int32 InArrayDim = 1);

	// Length of a fixed C array member, 1 for a plain member. For int32 X[3], ArrayDim is 3 and
	// ElementSize is 4, so GetSize returns 12.
	int32 ArrayDim = 1;
	// Also the byte stride between array elements, so it has to equal the native sizeof, padding
	// included.
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	uint16 RepIndex = 0;
	// Function called on clients after a replicated change (ReplicatedUsing).
	FName RepNotifyFunc;

	// The three offset getters return the same number: bytes from the start of the container to
	// element 0.
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetOffset_ForGC() const { return Offset_Internal; }
	int32 GetOffset_ReplaceWith_ContainerPtrToValuePtr() const { return Offset_Internal; }
	int32 GetSize() const { return ArrayDim * ElementSize; }
	int32 GetElementSize() const { return ElementSize; }
	// An alignment of 1 places no demand on the address; typed properties override it with what
	// their value needs.
	virtual int32 GetMinAlignment() const { return 1; }

	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	// Adds bits and keeps those already set: flags 0x1 with NewFlags 0x4 become 0x5. Removing a
	// bit takes ClearPropertyFlags.
	void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
	void ClearPropertyFlags(EPropertyFlags FlagsToClear) { PropertyFlags &= ~FlagsToClear; }
	// The two tests differ on an empty mask: with FlagsToCheck 0 this one returns false, while
	// HasAllPropertyFlags returns true.
	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }

	template <typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// Works in bytes: a container at 0x1000 with offset 0x20, element size 4 and index 2 gives
		// 0x1028. ArrayIndex is not compared with ArrayDim, so the caller keeps it between 0 and
		// ArrayDim - 1.
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(ContainerPtr) + Offset_Internal + ElementSize * ArrayIndex);
	}
	template <typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(ContainerPtr) + Offset_Internal + ElementSize * ArrayIndex);
	}

	// Value handling over all ArrayDim elements.
	void InitializeValue(void* Dest) const { InitializeValueInternal(Dest); }
	// The _InContainer forms take the address of the owning object and add the offset, whereas the
	// plain forms take the address of the value itself. Passing a value address here would apply
	// the offset twice.
	void InitializeValue_InContainer(void* Container) const { InitializeValueInternal(ContainerPtrToValuePtr<void>(Container)); }
	// Counterpart of InitializeValue: afterwards the memory holds no live value and has to be
	// initialised again before it is read or copied into.
	void DestroyValue(void* Dest) const { DestroyValueInternal(Dest); }
	void DestroyValue_InContainer(void* Container) const { DestroyValueInternal(ContainerPtrToValuePtr<void>(Container)); }
	// Copies one element even if the member is an array. Dest must already hold an initialised
	// value, because the typed implementation assigns rather than constructs.
	void CopySingleValue(void* Dest, const void* Src) const { CopyValuesInternal(Dest, Src, 1); }
	// Covers the whole member: for int32 X[3] it copies three elements where CopySingleValue
	// copies one.
	void CopyCompleteValue(void* Dest, const void* Src) const { CopyValuesInternal(Dest, Src, ArrayDim); }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const { CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src)); }
	void ClearValue(void* Data) const;
	void ClearValue_InContainer(void* Data, int32 ArrayIndex = 0) const { ClearValue(ContainerPtrToValuePtr<void>(Data, ArrayIndex)); }

	// Compares one element; a null B compares with the default value.
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;

	// Whether values of this property hold references the garbage collector follows.
	virtual bool ContainsObjectReference() const { return false; }
	// Reports the strong references in one element; the collector may clear them.
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const;

	// Checks the end of the member against the container: offset 12 with size 4 fits in 16 bytes,
	// offset 14 does not.
	bool IsInContainer(int32 ContainerSize) const { return Offset_Internal + GetSize() <= ContainerSize; }

	// The offset is fixed once the owning struct knows its layout (bitfields are located at run time).
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }

protected:
	// The hooks receive the address of the value, since the public wrappers have already added the
	// offset. Initialise and destroy get no count, so an override loops over ArrayDim itself; copy
	// is told how many elements to handle.
	virtual void InitializeValueInternal(void* Dest) const = 0;
	virtual void DestroyValueInternal(void* Dest) const = 0;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const = 0;

	int32 Offset_Internal = 0;
};

// Value handling for properties whose value is one native C++ type.
template <typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	typedef InTCppType TCppType;

	// The element size comes from sizeof(TCppType), so callers do not pass one.
	// TInPropertyBaseClass therefore needs a constructor that accepts owner, name, flags, offset,
	// size and dimension in this order.
	TProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1)
		: TInPropertyBaseClass(InOwner, InName, InFlags, InOffset, (int32)sizeof(TCppType), InArrayDim)
	{
	}

	// The static accessors read at the address they are given and add no offset; callers holding a
	// container use the _InContainer versions further down.
	static TCppType GetPropertyValue(const void* A) { return *GetPropertyValuePtr(A); }
	static const TCppType* GetPropertyValuePtr(const void* A) { return static_cast<const TCppType*>(A); }
	static TCppType* GetPropertyValuePtr(void* A) { return static_cast<TCppType*>(A); }
	// Assigns through the native type, so A must point at a constructed value. On uninitialised
	// memory a type such as FString would try to release content that was never there.
	static void SetPropertyValue(void* A, const TCppType& Value) { *GetPropertyValuePtr(A) = Value; }
	// The empty parentheses value-initialise, so numbers come out as 0 and pointers as null.
	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	TCppType GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const { return GetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	const TCppType* GetPropertyValuePtr_InContainer(const void* A, int32 ArrayIndex = 0) const { return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const { return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	void SetPropertyValue_InContainer(void* A, const TCppType& Value, int32 ArrayIndex = 0) const { SetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex), Value); }

	virtual int32 GetMinAlignment() const override { return (int32)alignof(TCppType); }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override
	{
		(void)PortFlags;
		// With B null the question becomes whether A still has its default: an int32 of 0 gives
		// true, 5 gives false. The conditional yields a value rather than a reference, so B is
		// copied before the comparison.
		return IdenticalValues(*GetPropertyValuePtr(A), B ? *GetPropertyValuePtr(B) : GetDefaultPropertyValue());
	}

protected:
	// Detects operator== at compile time. This primary template says no, and the specialisation
	// below is chosen only when comparing two const values of the type is a valid expression.
	template <typename U, typename = void>
	struct THasEquality : std::false_type
	{
	};
	template <typename U>
	struct THasEquality<U, std::void_t<decltype(std::declval<const U&>() == std::declval<const U&>())>> : std::true_type
	{
	};

	// Types without operator== (FText) override Identical.
	static bool IdenticalValues(const TCppType& A, const TCppType& B)
	{
		// The discarded branch is not instantiated, which is what lets a type without operator==
		// compile here at all.
		if constexpr (THasEquality<TCppType>::value)
		{
			return A == B;
		}
		else
		{
			(void)A;
			(void)B;
			// Without an override of Identical, such a type would never compare equal, not even
			// with itself.
			return false;
		}
	}

	virtual void InitializeValueInternal(void* Dest) const override
	{
		// Placement new constructs over raw storage, and the empty parentheses turn an int32 into
		// 0 instead of leaving the old bytes. No destructor runs first, so a live value has to be
		// destroyed before this.
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			::new (static_cast<uint8*>(Dest) + Index * this->ElementSize) TCppType();
		}
	}
	virtual void DestroyValueInternal(void* Dest) const override
	{
		// Ends the lifetime of the elements but frees no memory; the storage belongs to the
		// container.
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			// For plain types such as int32 this explicit destructor call is valid and does
			// nothing.
			reinterpret_cast<TCppType*>(static_cast<uint8*>(Dest) + Index * this->ElementSize)->~TCppType();
		}
	}
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
	{
		// Count comes from the caller: 1 for CopySingleValue, ArrayDim for CopyCompleteValue. The
		// step is ElementSize bytes, hence the uint8 pointers.
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Element-wise assignment rather than a memory copy, so types that own memory, such as
			// FString, duplicate their content and release what Dest held.
			reinterpret_cast<TCppType*>(static_cast<uint8*>(Dest) + Index * this->ElementSize)[0] = reinterpret_cast<const TCppType*>(static_cast<const uint8*>(Src) + Index * this->ElementSize)[0];
		}
	}
};

// Base of numeric properties: integer and floating point access without knowing the exact type.
class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty)

public:
	using FProperty::FProperty;

	// The defaults here describe an integer without an enum; TProperty_Numeric replaces the first
	// two from the type's traits, and FByteProperty replaces the enum pair.
	virtual bool IsFloatingPoint() const { return false; }
	virtual bool IsInteger() const { return true; }
	virtual bool IsEnum() const { return false; }
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }

	// The two overloads differ only in signedness, so a plain int argument is ambiguous and has to
	// be cast to int64 or uint64 first.
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	// Each getter works whatever the stored type is and converts the result: a float holding 2.75
	// comes back as 2 here and as 2.75 from GetFloatingPointPropertyValue.
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	// Parses a decimal (or floating point) string; leaves the value alone when the string is not a number.
	virtual void SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const = 0;
	virtual FString GetNumericPropertyValueToString(const void* Data) const = 0;
};

namespace UE4CodeGen_Private
{
	// Success is the return value, and the setters below write to the property only when it is
	// true. Parsing happens at 64-bit width for every type, and narrowing is done afterwards by
	// the caller.
	COREUOBJECT_API bool ParseSignedInteger(const TCHAR* Text, int64& OutValue);
	COREUOBJECT_API bool ParseUnsignedInteger(const TCHAR* Text, uint64& OutValue);
	COREUOBJECT_API bool ParseFloatingPoint(const TCHAR* Text, double& OutValue);
	// bSinglePrecision tells that the double was widened from a float, which the double alone no
	// longer shows.
	COREUOBJECT_API FString FloatingPointToString(double Value, bool bSinglePrecision);
}

// Implements the numeric interface for one arithmetic type by casting to and from 64-bit integers
// or double. The casts do no range check, so a caller that needs clamping does it beforehand.
template <typename InTCppType>
class TProperty_Numeric : public TProperty<InTCppType, FNumericProperty>
{
public:
	typedef TProperty<InTCppType, FNumericProperty> Super;
	typedef InTCppType TCppType;
	using Super::Super;

	virtual bool IsFloatingPoint() const override { return std::is_floating_point<TCppType>::value; }
	virtual bool IsInteger() const override { return std::is_integral<TCppType>::value; }
	// Narrowing keeps the low bits: 300 stored in a uint8 becomes 44, that is 300 - 256.
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const override { *static_cast<TCppType*>(Data) = (TCppType)Value; }
	// The same narrowing applies to signed input, so -1 stored in a uint8 becomes 255.
	virtual void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<TCppType*>(Data) = (TCppType)Value; }
	// Conversion to an integer type drops the fraction, so 2.9 becomes 2 and -2.9 becomes -2. The
	// truncated value must fit the target type, because C++ leaves the result undefined otherwise.
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const override { *static_cast<TCppType*>(Data) = (TCppType)Value; }
	virtual int64 GetSignedIntPropertyValue(const void* Data) const override { return (int64)*static_cast<const TCppType*>(Data); }
	// A negative value wraps to the top of the range: an int8 of -1 is returned as
	// 18446744073709551615. Signed properties are better read through GetSignedIntPropertyValue.
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const override { return (uint64)*static_cast<const TCppType*>(Data); }
	// A double holds integers exactly up to 2^53, so larger 64-bit values may come back rounded.
	virtual double GetFloatingPointPropertyValue(const void* Data) const override { return (double)*static_cast<const TCppType*>(Data); }
	virtual void SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const override
	{
		// The floating point test has to come before the signed one, because std::is_signed is
		// also true for float and double and would send them to the integer parser.
		if constexpr (std::is_floating_point<TCppType>::value)
		{
			double Parsed = 0.0;
			if (UE4CodeGen_Private::ParseFloatingPoint(Value, Parsed))
			{
				*static_cast<TCppType*>(Data) = (TCppType)Parsed;
			}
		}
		else if constexpr (std::is_signed<TCppType>::value)
		{
			// Parsed at full width and narrowed on store, so the text "200" written to an int8
			// ends up as -56.
			int64 Parsed = 0;
			if (UE4CodeGen_Private::ParseSignedInteger(Value, Parsed))
			{
				*static_cast<TCppType*>(Data) = (TCppType)Parsed;
			}
		}
		else
		{
			// Unsigned types need their own parser because the upper half of uint64 does not fit
			// in an int64.
			uint64 Parsed = 0;
			if (UE4CodeGen_Private::ParseUnsignedInteger(Value, Parsed))
			{
				*static_cast<TCppType*>(Data) = (TCppType)Parsed;
			}
		}
	}
	virtual FString GetNumericPropertyValueToString(const void* Data) const override
	{
		const TCppType Value = *static_cast<const TCppType*>(Data);
		// Tests floating point before signedness for the same reason as the string setter.
		if constexpr (std::is_floating_point<TCppType>::value)
		{
			// The size comparison is true for float and false for double.
			return UE4CodeGen_Private::FloatingPointToString((double)Value, sizeof(TCppType) == sizeof(float));
		}
		else if constexpr (std::is_signed<TCppType>::value)
		{
			// The cast gives the argument the type %lld expects, whatever the width of TCppType.
			return FString::Printf(TEXT("%lld"), (long long)Value);
		}
		else
		{
			// With the cast, a uint8 of 65 is printed as "65" and not as a character.
			return FString::Printf(TEXT("%llu"), (unsigned long long)Value);
		}
	}
};

// Defines one concrete class per C++ type. DECLARE_FIELD names FNumericProperty as the parent
// although the C++ base is TProperty_Numeric, since that template declares no field class of its
// own. TTypeName goes into TEXT, so it must be a string literal.
#define HOST_DECLARE_NUMERIC_PROPERTY(TClass, TCpp, TTypeName) \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCpp> \
	{ \
		DECLARE_FIELD(TClass, FNumericProperty) \
	public: \
		using TProperty_Numeric<TCpp>::TProperty_Numeric; \
		virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { (void)ExtendedTypeText; (void)CPPExportFlags; return FString(TEXT(TTypeName)); } \
	};

// uint8 is absent from this list because FByteProperty below covers it and adds an enum pointer.
HOST_DECLARE_NUMERIC_PROPERTY(FInt8Property, int8, "int8")
HOST_DECLARE_NUMERIC_PROPERTY(FInt16Property, int16, "int16")
HOST_DECLARE_NUMERIC_PROPERTY(FIntProperty, int32, "int32")
HOST_DECLARE_NUMERIC_PROPERTY(FInt64Property, int64, "int64")
HOST_DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16, "uint16")
HOST_DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32, "uint32")
HOST_DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64, "uint64")
HOST_DECLARE_NUMERIC_PROPERTY(FFloatProperty, float, "float")
HOST_DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double, "double")

#undef HOST_DECLARE_NUMERIC_PROPERTY

// uint8, optionally carrying the enum of a TEnumAsByte.
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, FNumericProperty)

public:
	// InEnum comes before InArrayDim, unlike in the other numeric constructors, so an array of
	// plain uint8 passes nullptr first and the dimension after it.
	FByteProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum = nullptr, int32 InArrayDim = 1)
		: TProperty_Numeric<uint8>(InOwner, InName, InFlags, InOffset, InArrayDim), Enum(InEnum)
	{
	}

	// Null for a plain uint8; IsEnum is nothing more than a test of this pointer.
	UEnum* Enum = nullptr;

	virtual bool IsEnum() const override { return Enum != nullptr; }
	virtual UEnum* GetIntPropertyEnum() const override { return Enum; }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// bool, either a whole native bool or one bit of a bitfield.
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty)

public:
	// Accessors take the whole container because C++ cannot form a pointer to a bitfield member.
	typedef bool (*FGetBitFn)(const void* Container);
	typedef void (*FSetBitFn)(void* Container, bool bValue);

	FBoolProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim = 1);
	// A one-bit bitfield; its byte and bit are located from a live instance (see LocateBitfield).
	FBoolProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, FGetBitFn InGetBit, FSetBitFn InSetBit);

	// Reads one byte through the mask: with mask 0x04, byte 0x0C gives true and 0x08 gives false.
	// With mask 0xff, any nonzero byte is true. For a bitfield the result is meaningful only once
	// the bit has been located.
	bool GetPropertyValue(const void* A) const { return (*static_cast<const uint8*>(A) & FieldMask) != 0; }
	void SetPropertyValue(void* A, bool bValue) const;
	bool GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	void SetPropertyValue_InContainer(void* A, bool bValue, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), bValue); }
	static bool GetDefaultPropertyValue() { return false; }

	// Tells the two kinds apart by mask, while IsBitfield does so by accessor; a single bit can
	// never produce 0xff.
	bool IsNativeBool() const { return FieldMask == 0xff; }
	bool IsBitfield() const { return GetBit != nullptr; }
	uint8 GetFieldMask() const { return FieldMask; }
	// Returns the same mask as GetFieldMask.
	uint8 GetByteMask() const { return FieldMask; }
	// Finds the byte and bit of a bitfield by flipping it on a constructed instance of its owner.
	void LocateBitfield(void* Container, int32 ContainerSize);
	// A zero mask would make GetPropertyValue return false for every byte, so it serves as the
	// mark of a bit that has not been found.
	bool IsLocated() const { return FieldMask != 0; }

	virtual int32 GetMinAlignment() const override { return 1; }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	// A bool has no destructor, so there is nothing to undo.
	virtual void DestroyValueInternal(void* Dest) const override { (void)Dest; }
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;

private:
	// The default mask covers the whole byte, as a native bool needs; a bitfield narrows it to its
	// own bit.
	uint8 FieldMask = 0xff;
	FGetBitFn GetBit = nullptr;
	FSetBitFn SetBit = nullptr;
};

// Construction, destruction, copying and comparison come from TProperty; this class adds just the
// type text.
class COREUOBJECT_API FNameProperty : public TProperty<FName, FProperty>
{
	DECLARE_FIELD(FNameProperty, FProperty)

public:
	using TProperty<FName, FProperty>::TProperty;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// Storage handling comes from TProperty, so copies are real FString assignments; only comparison
// and type text are replaced.
class COREUOBJECT_API FStrProperty : public TProperty<FString, FProperty>
{
	DECLARE_FIELD(FStrProperty, FProperty)

public:
	using TProperty<FString, FProperty>::TProperty;
	// Strings compare case-sensitively, unlike FString's operator==.
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// Has to supply its own Identical, because the inherited fallback answers false for a type without
// operator==.
class COREUOBJECT_API FTextProperty : public TProperty<FText, FProperty>
{
	DECLARE_FIELD(FTextProperty, FProperty)

public:
	using TProperty<FText, FProperty>::TProperty;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// enum class with its UEnum; the value is stored as the underlying numeric property describes.
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty)

public:
	// The underlying property is set right after construction; it is owned by this property.
	FEnumProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum, int32 InArrayDim = 1);
	virtual ~FEnumProperty() override;

	UEnum* GetEnum() const { return Enum; }
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	// Call this before the property handles values: the alignment and comparison functions below
	// dereference the pointer without a null test.
	void SetUnderlyingProperty(FNumericProperty* InUnderlyingProp);

	virtual int32 GetMinAlignment() const override { return UnderlyingProp->GetMinAlignment(); }
	// Compares through the underlying type, so a null B means the number 0 and not the first
	// enumerator: with enumerators that start at 1, the value 1 is not identical to the default.
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override { return UnderlyingProp->Identical(A, B, PortFlags); }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	// Enum values are stored as plain integers, which need no destruction.
	virtual void DestroyValueInternal(void* Dest) const override { (void)Dest; }
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;

private:
	UEnum* Enum;
	// Stays null between construction and SetUnderlyingProperty.
	FNumericProperty* UnderlyingProp = nullptr;
};

// A USTRUCT (or core struct) held by value.
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty)

public:
	FStructProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UScriptStruct* InStruct, int32 InArrayDim = 1);

	UScriptStruct* Struct;

	virtual int32 GetMinAlignment() const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool ContainsObjectReference() const override;
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

// Base of properties that refer to an object: strong, weak or soft.
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty)

public:
	// InPropertyClass is last and defaults to null so that TProperty can call this constructor
	// with its six arguments; TFObjectPropertyBase fills in the class afterwards.
	FObjectPropertyBase(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, int32 InArrayDim = 1, UClass* InPropertyClass = nullptr);

	UClass* PropertyClass;

	// Takes the address of the stored reference, not of the object, and lets callers read strong,
	// weak and soft references alike as a UObject pointer.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	// The overrides below store Value without comparing its class with PropertyClass, so the
	// caller makes sure the types agree.
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	UObject* GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex = 0) const { return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex)); }
	void SetObjectPropertyValue_InContainer(void* ContainerAddress, UObject* Value, int32 ArrayIndex = 0) const { SetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex), Value); }
	void SetPropertyClass(UClass* NewPropertyClass) { PropertyClass = NewPropertyClass; }
};

// Joins typed storage from TProperty with the object interface. Derived classes then supply just
// the conversion between the stored form and a UObject pointer.
template <typename InTCppType>
class TFObjectPropertyBase : public TProperty<InTCppType, FObjectPropertyBase>
{
public:
	typedef TProperty<InTCppType, FObjectPropertyBase> Super;

	TFObjectPropertyBase(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InPropertyClass, int32 InArrayDim = 1)
		: Super(InOwner, InName, InFlags, InOffset, InArrayDim)
	{
		// Assigned in the body because TProperty's constructor has no parameter for the class and
		// leaves it null.
		this->PropertyClass = InPropertyClass;
	}
};

// UObject* (and TObjectPtr): a strong reference the garbage collector follows and clears when the target is pending kill.
class COREUOBJECT_API FObjectProperty : public TFObjectPropertyBase<UObject*>
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase)

public:
	using TFObjectPropertyBase<UObject*>::TFObjectPropertyBase;

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return *static_cast<UObject* const*>(PropertyValueAddress); }
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *static_cast<UObject**>(PropertyValueAddress) = Value; }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	// True even while the pointer is null, since the answer concerns the property and not the
	// current value.
	virtual bool ContainsObjectReference() const override { return true; }
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;
};

// UClass* or TSubclassOf<T>: an object property whose values are classes derived from MetaClass.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty)

public:
	FClassProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim = 1);

	// Separate from PropertyClass: this one bounds which classes may be stored, while
	// PropertyClass describes the stored object itself.
	UClass* MetaClass;

	// Swaps the bound only; values already stored are not checked again.
	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// TWeakObjectPtr: never keeps its target alive.
class COREUOBJECT_API FWeakObjectProperty : public TFObjectPropertyBase<FWeakObjectPtr>
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase)

public:
	using TFObjectPropertyBase<FWeakObjectPtr>::TFObjectPropertyBase;

	// Resolves the weak pointer on each call, so the result turns null once the target is gone.
	// ContainsObjectReference is not overridden, and the inherited false keeps the collector from
	// following the reference.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return static_cast<const FWeakObjectPtr*>(PropertyValueAddress)->Get(); }
	// The assignment converts to FWeakObjectPtr; a raw pointer must not be written over this
	// memory.
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *static_cast<FWeakObjectPtr*>(PropertyValueAddress) = Value; }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// TSoftObjectPtr: a path plus a cached weak pointer.
class COREUOBJECT_API FSoftObjectProperty : public TFObjectPropertyBase<FSoftObjectPtr>
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase)

public:
	using TFObjectPropertyBase<FSoftObjectPtr>::TFObjectPropertyBase;

	// Null can also mean that the path is set but its object is not in memory, so it does not
	// prove the reference is empty.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return static_cast<const FSoftObjectPtr*>(PropertyValueAddress)->Get(); }
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *static_cast<FSoftObjectPtr*>(PropertyValueAddress) = Value; }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// TSoftClassPtr: a soft reference to a class derived from MetaClass.
class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty)

public:
	FSoftClassProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim = 1);

	// Plays the same part as FClassProperty's MetaClass, but is a separate field because this
	// class derives from the soft property.
	UClass* MetaClass;

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// Type-erased operations on one native container type; the templates in GeneratedCppIncludes.h provide them.
struct FScriptContainerValueOps
{
	// Each function handles one container object and takes no count, so a property with ArrayDim
	// above 1 has to make one call per element. Construct expects raw storage.
	void (*Construct)(void* Dest);
	void (*Destruct)(void* Dest);
	void (*Copy)(void* Dest, const void* Src);
	int32 (*Num)(const void* Container);
	void (*Empty)(void* Container, int32 Slack);
};

// Value acts on the array as a whole and the other entries on its elements. Indices and counts are
// in elements, not bytes.
struct FScriptArrayOps
{
	FScriptContainerValueOps Value;
	// Growing a TArray can move its storage, so a pointer obtained here is stale after a call that
	// adds elements.
	void* (*GetData)(void* Array);
	// Appends Count value-initialised elements; returns the index of the first.
	int32 (*AddValues)(void* Array, int32 Count);
	void (*InsertValues)(void* Array, int32 Index, int32 Count);
	void (*RemoveValues)(void* Array, int32 Index, int32 Count);
	void (*Resize)(void* Array, int32 NewNum);
	void (*SwapValues)(void* Array, int32 A, int32 B);
};

// Elements are passed as void pointers with no type check, so each must point at a live value of
// the set's native element type.
struct FScriptSetOps
{
	FScriptContainerValueOps Value;
	// Element pointers in iteration order.
	void (*GetElements)(void* Set, TArray<void*>& OutElements);
	void (*AddElement)(void* Set, const void* Element);
	bool (*ContainsElement)(const void* Set, const void* Element);
	void (*RemoveElement)(void* Set, const void* Element);
	// Rebuilds the hash after elements were changed in place.
	void (*Rehash)(void* Set);
};

// The two lists that GetPairs fills run in parallel: entry 2 of OutKeys belongs to entry 2 of
// OutValues.
struct FScriptMapOps
{
	FScriptContainerValueOps Value;
	// Key and value pointers in iteration order.
	void (*GetPairs)(void* Map, TArray<void*>& OutKeys, TArray<void*>& OutValues);
	// Adds (or replaces) a pair; returns the value in the map.
	void* (*AddPair)(void* Map, const void* Key, const void* Value);
	void* (*FindOrAdd)(void* Map, const void* Key);
	void* (*FindValue)(void* Map, const void* Key);
	void (*RemovePair)(void* Map, const void* Key);
	// Needed after a key was changed in place, because lookup goes by the key's hash. Changing a
	// value alone does not disturb the hash.
	void (*Rehash)(void* Map);
};

// TArray<Inner>.
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty)

public:
	// InElementSize is the size of the TArray object, not of an item. For TArray<int32>, the item
	// size of 4 is found in Inner->ElementSize.
	FArrayProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, const FScriptArrayOps* InOps, int32 InArrayDim = 1);
	virtual ~FArrayProperty() override;

	FProperty* Inner = nullptr;
	// Held by pointer and not copied, so the table must outlive the property.
	const FScriptArrayOps* ArrayOps;

	void SetInner(FProperty* InInner) { Inner = InInner; }
	virtual int32 GetMinAlignment() const override { return (int32)alignof(void*); }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	// Depends on the item type: true for TArray<UObject*>, false for TArray<int32>. Until SetInner
	// has run, the null test makes it false.
	virtual bool ContainsObjectReference() const override { return Inner && Inner->ContainsObjectReference(); }
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

// TSet<ElementProp>.
class COREUOBJECT_API FSetProperty : public FProperty
{
	DECLARE_FIELD(FSetProperty, FProperty)

public:
	// As with arrays, InElementSize measures the set object itself, and InOps must describe that
	// same native set type.
	FSetProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, const FScriptSetOps* InOps, int32 InArrayDim = 1);
	virtual ~FSetProperty() override;

	FProperty* ElementProp = nullptr;
	const FScriptSetOps* SetOps;

	void SetElementProp(FProperty* InElementProp) { ElementProp = InElementProp; }
	virtual int32 GetMinAlignment() const override { return (int32)alignof(void*); }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	// A missing ElementProp counts as holding no references, so the element property has to be set
	// before the collector relies on this.
	virtual bool ContainsObjectReference() const override { return ElementProp && ElementProp->ContainsObjectReference(); }
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

// TMap<KeyProp, ValueProp>.
class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty)

public:
	FMapProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, const FScriptMapOps* InOps, int32 InArrayDim = 1);
	virtual ~FMapProperty() override;

	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	const FScriptMapOps* MapOps;

	// Both sides are set in one call, so the map is never left with a key property but no value
	// property.
	void SetKeyAndValue(FProperty* InKeyProp, FProperty* InValueProp) { KeyProp = InKeyProp; ValueProp = InValueProp; }
	virtual int32 GetMinAlignment() const override { return (int32)alignof(void*); }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	// Keys and values both matter to the answer: TMap<FName, UObject*> has object pointers only in
	// its values.
	virtual bool ContainsObjectReference() const override;
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

// Base of delegate properties: the value type is one native delegate class described by NativeOps.
class COREUOBJECT_API FDelegatePropertyBase : public FProperty
{
	DECLARE_FIELD(FDelegatePropertyBase, FProperty)

public:
	// One class serves many native delegate types, so size and operations come from the caller,
	// and InElementSize and InOps must describe the same type.
	FDelegatePropertyBase(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, const FScriptContainerValueOps* InOps, UFunction* InSignatureFunction, int32 InArrayDim = 1);

	UFunction* SignatureFunction;
	const FScriptContainerValueOps* NativeOps;

	virtual int32 GetMinAlignment() const override { return (int32)alignof(void*); }

protected:
	// Shared by single and multicast delegates, since the differences in layout are hidden behind
	// NativeOps.
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

// DECLARE_DYNAMIC_DELEGATE types (FScriptDelegate layout).
class COREUOBJECT_API FDelegateProperty : public FDelegatePropertyBase
{
	DECLARE_FIELD(FDelegateProperty, FDelegatePropertyBase)

public:
	using FDelegatePropertyBase::FDelegatePropertyBase;

	// Comparison cannot be shared through NativeOps, which has no compare entry, so each delegate
	// kind supplies its own.
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// Leaves ContainsObjectReference at the base's false, so the collector does not follow bindings
// through this property.
class COREUOBJECT_API FMulticastDelegateProperty : public FDelegatePropertyBase
{
	DECLARE_FIELD(FMulticastDelegateProperty, FDelegatePropertyBase)

public:
	using FDelegatePropertyBase::FDelegatePropertyBase;

	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// DECLARE_DYNAMIC_MULTICAST_DELEGATE types used as members (FMulticastScriptDelegate layout). Bindings are weak.
class COREUOBJECT_API FMulticastInlineDelegateProperty : public FMulticastDelegateProperty
{
	// Adds no behaviour, just a field class of its own, so that CastField can tell inline
	// multicast delegates from their base.
	DECLARE_FIELD(FMulticastInlineDelegateProperty, FMulticastDelegateProperty)

public:
	using FMulticastDelegateProperty::FMulticastDelegateProperty;
};

// Type-erased access to a TArray value of an array property.
class COREUOBJECT_API FScriptArrayHelper
{
public:
	// InArray is the address of the TArray value, such as ContainerPtrToValuePtr returns, not of
	// the owning object. It is taken as const but kept as a mutable pointer, so on a truly const
	// array only the reading methods may be used.
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray);

	int32 Num() const;
	// With three elements, 0 to 2 pass while -1 and 3 fail.
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	uint8* GetRawPtr(int32 Index = 0);
	// Adds default-initialised elements; returns the index of the first.
	int32 AddValue() { return AddValues(1); }
	int32 AddValues(int32 Count);
	// Despite the name, this goes through AddValues, so the new element is already initialised and
	// must not be constructed a second time.
	int32 AddUninitializedValue() { return AddValues(1); }
	int32 AddUninitializedValues(int32 Count) { return AddValues(Count); }
	void InsertValues(int32 Index, int32 Count = 1);
	void RemoveValues(int32 Index, int32 Count = 1);
	void EmptyValues(int32 Slack = 0);
	void EmptyAndAddValues(int32 Count);
	void EmptyAndAddUninitializedValues(int32 Count) { EmptyAndAddValues(Count); }
	void Resize(int32 NewNum);
	void SwapValues(int32 A, int32 B);

private:
	const FArrayProperty* Property;
	// Points at the caller's array, which has to outlive the helper.
	void* Array;
	int32 ElementSize;
};

// Type-erased access to a TSet value. Indices are dense (0..Num-1) and follow iteration order; changing the set
// renumbers them.
class COREUOBJECT_API FScriptSetHelper
{
public:
	FScriptSetHelper(const FSetProperty* InProperty, const void* InSet);
	~FScriptSetHelper();

	// Copying is disabled because two helpers sharing the same pending elements would both try to
	// add them when they go away.
	FScriptSetHelper(const FScriptSetHelper&) = delete;
	FScriptSetHelper& operator=(const FScriptSetHelper&) = delete;

	int32 Num() const;
	// Counts pending elements too: three in the set and one pending give 4, so index 3 is valid
	// before the rehash.
	int32 GetMaxIndex() const { return Elements.Num() + Pending.Num(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < GetMaxIndex(); }
	uint8* GetElementPtr(int32 Index);
	// Adds a copy of an element (no effect when an equal element is present); returns its index.
	int32 AddElement(const void* ElementToAdd);
	int32 FindElementIndex(const void* ElementToFind) const;
	// Indices stay dense, so removing one of four elements leaves 0 to 2. A loop that removes
	// while counting upward can therefore skip an element.
	void RemoveAt(int32 Index, int32 Count = 1);
	void EmptyElements(int32 Slack = 0);
	// Adds a default element to fill in place; it joins the set at the next Rehash (or when the helper goes away).
	int32 AddDefaultValue_Invalid_NeedsRehash();
	void Rehash();

	FProperty* GetElementProperty() const { return Property->ElementProp; }

private:
	void Refresh();

	const FSetProperty* Property;
	void* Set;
	TArray<void*> Elements;
	// Elements waiting for the next Rehash; the native set does not know them yet, so its own
	// lookup cannot find them.
	TArray<void*> Pending;
};

// Type-erased access to a TMap value. Indices are dense (0..Num-1) and follow iteration order; changing the map
// renumbers them.
class COREUOBJECT_API FScriptMapHelper
{
public:
	FScriptMapHelper(const FMapProperty* InProperty, const void* InMap);
	~FScriptMapHelper();

	// Not copyable for the same reason as the set helper: pending pairs must be handed to the map
	// once.
	FScriptMapHelper(const FScriptMapHelper&) = delete;
	FScriptMapHelper& operator=(const FScriptMapHelper&) = delete;

	int32 Num() const;
	// Counting keys is enough, because each key list has a value list of the same length.
	int32 GetMaxIndex() const { return Keys.Num() + PendingKeys.Num(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < GetMaxIndex(); }
	// The same index passed to GetKeyPtr and GetValuePtr addresses one pair. After writing through
	// the key pointer, call Rehash, or lookups may miss the pair.
	uint8* GetKeyPtr(int32 Index);
	uint8* GetValuePtr(int32 Index);
	// Adds (or replaces) a pair from copies of a key and a value; returns its index.
	int32 AddPair(const void* KeyPtr, const void* ValuePtr);
	// The value for a key, added default-initialised when missing.
	uint8* FindOrAdd(const void* KeyPtr);
	uint8* FindValueFromKey(const void* KeyPtr);
	int32 FindMapIndexWithKey(const void* KeyPtr) const;
	bool RemovePair(const void* KeyPtr);
	void RemoveAt(int32 Index, int32 Count = 1);
	void EmptyValues(int32 Slack = 0);
	// Adds a default pair to fill in place; it joins the map at the next Rehash (or when the helper goes away).
	int32 AddDefaultValue_Invalid_NeedsRehash();
	void Rehash();

	FProperty* GetKeyProperty() const { return Property->KeyProp; }
	FProperty* GetValueProperty() const { return Property->ValueProp; }

private:
	void Refresh();

	const FMapProperty* Property;
	void* Map;
	// Keys and Values run in parallel, as do the two pending lists, so a change to one must be
	// made to the other at the same index.
	TArray<void*> Keys;
	TArray<void*> Values;
	TArray<void*> PendingKeys;
	TArray<void*> PendingValues;
};

// The property of that name (own or inherited) when it is a T.
template <typename T>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	// A null Owner gives null, and so does a property of another kind, so null alone does not
	// prove the name is unknown. T may be a base: asking for FNumericProperty also finds an
	// FIntProperty.
	return Owner ? CastField<T>(Owner->FindPropertyByName(FieldName)) : nullptr;
}
