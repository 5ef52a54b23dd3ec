/*
 * Turns property values into bytes and back by walking the engine's reflection data. Write and
 * Read step over a property's static array elements and hand each to WriteElement or ReadElement,
 * which pick a form by property type and recurse through structs and arrays. Both sides must reach
 * the same choice from the property alone, as no type tag goes on the wire. Identical walks values
 * in the same way, and WriteReplicated uses it to send just the altered elements of an array. A
 * failed read is recorded in the shared reader and can leave a value partly overwritten.
 */
#include "Net/HostNetPropertyCodec.h"

#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include "UObject/PropertyText.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UnrealType.h"

namespace
{
	// The byte that leads an object reference and tells ReadObject what follows it. The numbers
	// are wire format, so both sides must agree on them; ReadObject treats a byte outside this
	// list as an error.
	enum class EHostNetObjectKind : uint8
	{
		Null = 0,
		NetId = 1,
		Path = 2,
		MapObject = 3,
	};

	// Integers not listed here, bytes included, take the unsigned path in both WriteNumber and
	// ReadNumber.
	bool IsSignedInteger(const FProperty* Property)
	{
		return Property->IsA<FInt8Property>() || Property->IsA<FInt16Property>() || Property->IsA<FIntProperty>() || Property->IsA<FInt64Property>();
	}

	// Values that travel in their text form: texts keep their namespace and key, soft references their path.
	bool TravelsAsText(const FProperty* Property)
	{
		// FSoftObjectProperty derives from FObjectPropertyBase and a soft path is also a struct,
		// so callers have to ask this before they test for either of those, or the value would
		// take the wrong form.
		if (Property->IsA<FTextProperty>() || Property->IsA<FSoftObjectProperty>())
		{
			return true;
		}
		const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
		return StructProperty && StructProperty->Struct && StructProperty->Struct->IsChildOf(TBaseStructure<FSoftObjectPath>::Get());
	}

	// Whether an integer read from the wire fits the property's width.
	bool FitsInteger(const FProperty* Property, int64 Signed, uint64 Unsigned, bool bSigned)
	{
		const int32 Bits = Property->ElementSize * 8;
		// Leaves early for 64-bit types because any value fits them, and because shifting a 64-bit
		// one by 64 below would be undefined.
		if (Bits >= 64)
		{
			return true;
		}
		if (bSigned)
		{
			// For an int8, Bits is 8 and Limit is 1 << 7 = 128, so -128 to 127 pass and 128 is
			// refused. An unsigned 8-bit value passes below 1 << 8 = 256.
			const int64 Limit = static_cast<int64>(1) << (Bits - 1);
			return Signed >= -Limit && Signed < Limit;
		}
		return Unsigned < (static_cast<uint64>(1) << Bits);
	}

	// Integers of every width go through the 64-bit writer calls, so the property's own width is
	// not on the wire. ReadNumber makes up for that with FitsInteger.
	void WriteNumber(FHostNetWriter& Writer, const FNumericProperty* Numeric, const void* Value)
	{
		if (Numeric->IsA<FFloatProperty>())
		{
			Writer.WriteFloat(*static_cast<const float*>(Value));
		}
		else if (Numeric->IsA<FDoubleProperty>())
		{
			Writer.WriteDouble(*static_cast<const double*>(Value));
		}
		else if (IsSignedInteger(Numeric))
		{
			Writer.WriteInt64(Numeric->GetSignedIntPropertyValue(Value));
		}
		else
		{
			Writer.WriteUInt64(Numeric->GetUnsignedIntPropertyValue(Value));
		}
	}

	bool ReadNumber(FHostNetReader& Reader, const FNumericProperty* Numeric, void* Value)
	{
		if (Numeric->IsA<FFloatProperty>())
		{
			*static_cast<float*>(Value) = Reader.ReadFloat();
		}
		else if (Numeric->IsA<FDoubleProperty>())
		{
			*static_cast<double*>(Value) = Reader.ReadDouble();
		}
		else if (IsSignedInteger(Numeric))
		{
			const int64 Number = Reader.ReadInt64();
			// The range check comes before the store, since storing 300 in an 8-bit property would
			// silently cut it to 44. An out-of-range number counts as malformed input, and the
			// property keeps its old value.
			if (Reader.IsError() || !FitsInteger(Numeric, Number, 0, true))
			{
				Reader.SetError();
				return false;
			}
			Numeric->SetIntPropertyValue(Value, Number);
		}
		else
		{
			const uint64 Number = Reader.ReadUInt64();
			if (Reader.IsError() || !FitsInteger(Numeric, 0, Number, false))
			{
				Reader.SetError();
				return false;
			}
			Numeric->SetIntPropertyValue(Value, Number);
		}
		return !Reader.IsError();
	}

	// Objects that exist outside any world (classes, assets, class defaults) are named by their path.
	bool HasStablePath(const UObject* Object)
	{
		// An actor or component placed in a world returns that world here and so fails the test,
		// which leaves it to the net id or map name forms.
		return Object->GetWorld() == nullptr && Object->GetOutermost() != nullptr;
	}

	// A net startup actor, or a component of one: both sides loaded it from the map under the same names.
	const AActor* MapActorOf(const UObject* Object)
	{
		const AActor* Actor = Cast<AActor>(Object);
		if (Actor == nullptr)
		{
			const UActorComponent* Component = Cast<UActorComponent>(Object);
			// The outer must be the owning actor itself, because FindMapObject looks a component
			// up directly inside its actor. One nested deeper could not be found again by the two
			// names sent.
			Actor = Component != nullptr && Component->GetOuter() == Component->GetOwner() ? Component->GetOwner() : nullptr;
		}
		return Actor != nullptr && Actor->IsNetStartupActor() ? Actor : nullptr;
	}

	// The receiver's own copy of a map object: the net startup actor of that name in its world, or that actor's
	// component of that name. Null for anything else, so a name cannot reach an object the map did not place.
	UObject* FindMapObject(const UWorld* World, FName ActorName, FName ComponentName)
	{
		AActor* Actor = World != nullptr ? Cast<AActor>(StaticFindObjectFast(AActor::StaticClass(), const_cast<UWorld*>(World), ActorName)) : nullptr;
		// An actor already being destroyed counts as absent, so a reference to it arrives as null.
		if (Actor == nullptr || !Actor->IsNetStartupActor() || Actor->IsActorBeingDestroyed())
		{
			return nullptr;
		}
		if (ComponentName.IsNone())
		{
			return Actor;
		}
		UActorComponent* Component = Cast<UActorComponent>(StaticFindObjectFast(UActorComponent::StaticClass(), Actor, ComponentName));
		// The owner is checked again after the lookup so that the result belongs to the actor that
		// was named.
		return Component != nullptr && Component->GetOwner() == Actor ? Component : nullptr;
	}

	// Both names are read before anything is looked up, in the order WriteObject wrote them. An
	// actor that refers to itself comes with None as its second name, which makes FindMapObject
	// return the actor.
	UObject* ReadMapObject(const FHostNetValueReadContext& Context)
	{
		const FName ActorName = Context.Names.Read(Context.Reader);
		const FName ComponentName = Context.Names.Read(Context.Reader);
		return Context.Reader.IsError() ? nullptr : FindMapObject(Context.World, ActorName, ComponentName);
	}

	// Tries the forms from the most specific to the connection down: net id, path, then map names.
	// An object that fits none of them, such as a spawned actor this connection has no id for,
	// goes out as null rather than as an error.
	void WriteObject(const FHostNetValueWriteContext& Context, const UObject* Object)
	{
		if (Object == nullptr || !IsValid(Object))
		{
			Context.Writer.WriteByte(static_cast<uint8>(EHostNetObjectKind::Null));
			return;
		}
		// An id of 0 means the resolver does not know the object, so the condition falls through
		// to the other forms.
		if (const uint32 NetId = Context.Objects.GetNetIdForObject(Object))
		{
			Context.Writer.WriteByte(static_cast<uint8>(EHostNetObjectKind::NetId));
			Context.Writer.WriteUInt32(NetId);
			return;
		}
		if (HasStablePath(Object))
		{
			Context.Writer.WriteByte(static_cast<uint8>(EHostNetObjectKind::Path));
			Context.Names.Write(Context.Writer, FName(*Object->GetPathName()));
			return;
		}
		if (const AActor* MapActor = MapActorOf(Object))
		{
			Context.Writer.WriteByte(static_cast<uint8>(EHostNetObjectKind::MapObject));
			Context.Names.Write(Context.Writer, MapActor->GetFName());
			Context.Names.Write(Context.Writer, Object == MapActor ? NAME_None : Object->GetFName());
			return;
		}
		Context.Writer.WriteByte(static_cast<uint8>(EHostNetObjectKind::Null));
	}

	// Only what lives outside every world may be named by path: naming a world object so would reach objects the
	// sender was never sent, so that is a malformed reference.
	UObject* ReadObjectPath(const FHostNetValueReadContext& Context)
	{
		FString Path;
		Context.Names.Read(Context.Reader, &Path);
		// An empty path and the text None both give null without an error, so the rest of the
		// value can still be read.
		if (Context.Reader.IsError() || Path.IsEmpty() || Path == TEXT("None"))
		{
			return nullptr;
		}
		// This finds objects already in memory and loads nothing. A path to something not loaded
		// here gives null, which is not an error either.
		UObject* Object = StaticFindObject(UObject::StaticClass(), nullptr, *Path);
		if (Object != nullptr && !HasStablePath(Object))
		{
			Context.Reader.SetError();
			return nullptr;
		}
		return Object;
	}

	// The object a reference names here; null when it is unknown or not of the property's class.
	bool ReadObject(const FHostNetValueReadContext& Context, const FObjectPropertyBase* Property, void* Value)
	{
		UObject* Object = nullptr;
		switch (static_cast<EHostNetObjectKind>(Context.Reader.ReadByte()))
		{
		case EHostNetObjectKind::Null:
			break;
		case EHostNetObjectKind::NetId:
			Object = Context.Objects.GetObjectForNetId(Context.Reader.ReadUInt32());
			break;
		case EHostNetObjectKind::Path:
			Object = ReadObjectPath(Context);
			break;
		case EHostNetObjectKind::MapObject:
			Object = ReadMapObject(Context);
			break;
		default:
			Context.Reader.SetError();
			break;
		}
		// Checked before the value is stored, so a reference that could not be read in full leaves
		// the old one in place.
		if (Context.Reader.IsError())
		{
			return false;
		}
		// A reference of the wrong class becomes null instead of failing the read. Storing it
		// unchecked would let later code use the object through a type it does not have.
		if (Object != nullptr && Property->PropertyClass != nullptr && !Object->IsA(Property->PropertyClass))
		{
			Object = nullptr;
		}
		const FClassProperty* ClassProperty = CastField<FClassProperty>(Property);
		const UClass* AsClass = Cast<UClass>(Object);
		// A class property needs a second test: the object must be a class and must derive from
		// MetaClass. For a property limited to actor classes, a component class passes the first
		// test, as it is a UClass, but is dropped here. Without a MetaClass nothing is accepted.
		if (Object != nullptr && ClassProperty != nullptr && (AsClass == nullptr || ClassProperty->MetaClass == nullptr || !AsClass->IsChildOf(ClassProperty->MetaClass)))
		{
			Object = nullptr;
		}
		// Also runs when Object is null, so an unresolved reference clears the previous one
		// instead of leaving it stale.
		Property->SetObjectPropertyValue(Value, Object);
		return true;
	}

	// Declared ahead because structs and arrays contain elements that may themselves be structs or
	// arrays.
	void WriteElement(const FHostNetValueWriteContext& Context, const FProperty* Property, const void* Value);
	bool ReadElement(const FHostNetValueReadContext& Context, const FProperty* Property, void* Value);
	bool IdenticalElement(const FProperty* Property, const void* A, const void* B);

	// Fields go out back to back in iteration order, with no count and no names. ReadStruct must
	// therefore iterate over the same fields and skip the same ones, or everything after the first
	// difference is misread.
	void WriteStruct(const FHostNetValueWriteContext& Context, const UScriptStruct* Struct, const void* Value)
	{
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			if (!It->HasAnyPropertyFlags(CPF_RepSkip))
			{
				HostNetCodec::Write(Context, *It, It->ContainerPtrToValuePtr<void>(Value));
			}
		}
	}

	// Fields marked CPF_RepSkip are left untouched in Value. On failure the fields read so far
	// keep their new values.
	bool ReadStruct(const FHostNetValueReadContext& Context, const UScriptStruct* Struct, void* Value)
	{
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			if (!It->HasAnyPropertyFlags(CPF_RepSkip) && !HostNetCodec::Read(Context, *It, It->ContainerPtrToValuePtr<void>(Value)))
			{
				return false;
			}
		}
		return true;
	}

	// An array longer than MaxArrayNum is cut to that length, because ReadArray refuses a greater
	// count. With 3000 elements, 2048 is written as the count, followed by the first 2048
	// elements.
	void WriteArray(const FHostNetValueWriteContext& Context, const FArrayProperty* Property, const void* Value)
	{
		FScriptArrayHelper Helper(Property, Value);
		const int32 Count = FMath::Min(Helper.Num(), HostNetCodec::MaxArrayNum);
		Context.Writer.WriteUInt32(static_cast<uint32>(Count));
		for (int32 Index = 0; Index < Count; ++Index)
		{
			WriteElement(Context, Property->Inner, Helper.GetRawPtr(Index));
		}
	}

	// Elements that exist keep their NotReplicated fields; new ones start from the element type's defaults.
	bool ReadArray(const FHostNetValueReadContext& Context, const FArrayProperty* Property, void* Value)
	{
		const uint32 Count = Context.Reader.ReadUInt32();
		// The count is tested before Resize, so the wire cannot ask for more than MaxArrayNum
		// elements. Being unsigned, it also cannot turn negative in the cast below.
		if (Context.Reader.IsError() || Count > static_cast<uint32>(HostNetCodec::MaxArrayNum))
		{
			Context.Reader.SetError();
			return false;
		}
		FScriptArrayHelper Helper(Property, Value);
		Helper.Resize(static_cast<int32>(Count));
		for (int32 Index = 0; Index < static_cast<int32>(Count); ++Index)
		{
			if (!ReadElement(Context, Property->Inner, Helper.GetRawPtr(Index)))
			{
				return false;
			}
		}
		return true;
	}

	// Expects a property that IsSupported accepts. An unsupported type writes no bytes here, while
	// ReadElement sets an error for it.
	void WriteElement(const FHostNetValueWriteContext& Context, const FProperty* Property, const void* Value)
	{
		if (TravelsAsText(Property))
		{
			Context.Writer.WriteString(ExportPropertyText(Property, Value));
		}
		else if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			Context.Writer.WriteBool(Bool->GetPropertyValue(Value));
		}
		else if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			// An enum property is not itself numeric, so its number is handled through the integer
			// property beneath it, which shares the same memory.
			WriteNumber(Context.Writer, Enum->GetUnderlyingProperty(), Value);
		}
		else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			WriteNumber(Context.Writer, Numeric, Value);
		}
		else if (Property->IsA<FNameProperty>())
		{
			Context.Names.Write(Context.Writer, *static_cast<const FName*>(Value));
		}
		else if (Property->IsA<FStrProperty>())
		{
			Context.Writer.WriteString(*static_cast<const FString*>(Value));
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			WriteStruct(Context, Struct->Struct, Value);
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			WriteArray(Context, Array, Value);
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			WriteObject(Context, Object->GetObjectPropertyValue(Value));
		}
	}

	// The branches mirror WriteElement's. Value must already be a live, constructed value, since
	// strings, names and arrays are assigned over what is there.
	bool ReadElement(const FHostNetValueReadContext& Context, const FProperty* Property, void* Value)
	{
		FHostNetReader& Reader = Context.Reader;
		if (TravelsAsText(Property))
		{
			// The length limit applies to the text form too, and text that does not parse as this
			// property is treated like any other malformed input.
			const FString Text = Reader.ReadString(HostNetCodec::MaxStringBytes);
			if (Reader.IsError() || !ImportPropertyText(Property, Text, Value))
			{
				Reader.SetError();
			}
		}
		else if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			const bool bValue = Reader.ReadBool();
			// Goes through the property because a bool may be a single bit in a shared byte; a
			// plain store would overwrite its neighbours.
			Bool->SetPropertyValue(Value, bValue);
		}
		else if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			ReadNumber(Reader, Enum->GetUnderlyingProperty(), Value);
		}
		else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			ReadNumber(Reader, Numeric, Value);
		}
		else if (Property->IsA<FNameProperty>())
		{
			*static_cast<FName*>(Value) = Context.Names.Read(Reader);
		}
		else if (Property->IsA<FStrProperty>())
		{
			*static_cast<FString*>(Value) = Reader.ReadString(HostNetCodec::MaxStringBytes);
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			ReadStruct(Context, Struct->Struct, Value);
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			ReadArray(Context, Array, Value);
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			ReadObject(Context, Object, Value);
		}
		else
		{
			Reader.SetError();
		}
		// The results of the helpers above can be ignored because each of them sets the reader's
		// error when it fails, and that one flag decides the outcome here.
		return !Reader.IsError();
	}

	// Decides whether a value counts as changed, so it must look at just what WriteElement would
	// send. Differences elsewhere would cause needless sends.
	bool IdenticalElement(const FProperty* Property, const void* A, const void* B)
	{
		if (Property->IsA<FFloatProperty>() || Property->IsA<FDoubleProperty>())
		{
			// NaN never equals itself by value, so without the byte comparison an unchanged NaN
			// would look changed each time. The value comparison comes first so that 0 and -0
			// still match although their bytes differ.
			return Property->Identical(A, B) || FMemory::Memcmp(A, B, Property->ElementSize) == 0;
		}
		if (TravelsAsText(Property))
		{
			// Comes before the struct branch so that a soft path is compared as one value and not
			// field by field.
			return Property->Identical(A, B);
		}
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			for (TFieldIterator<FProperty> It(Struct->Struct); It; ++It)
			{
				if (!It->HasAnyPropertyFlags(CPF_RepSkip) && !HostNetCodec::Identical(*It, It->ContainerPtrToValuePtr<void>(A), It->ContainerPtrToValuePtr<void>(B)))
				{
					return false;
				}
			}
			return true;
		}
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper HelperA(Array, A);
			FScriptArrayHelper HelperB(Array, B);
			if (HelperA.Num() != HelperB.Num())
			{
				return false;
			}
			for (int32 Index = 0; Index < HelperA.Num(); ++Index)
			{
				if (!IdenticalElement(Array->Inner, HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index)))
				{
					return false;
				}
			}
			return true;
		}
		if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			// Compares which object is referred to, not its contents, so a change inside the
			// object is not a change of this property.
			return Object->GetObjectPropertyValue(A) == Object->GetObjectPropertyValue(B);
		}
		return Property->Identical(A, B);
	}
}

// Follows the same type tests as WriteElement and ReadElement; a type added to one of the three
// has to be added to the others.
bool HostNetCodec::IsSupported(const FProperty* Property)
{
	if (Property == nullptr)
	{
		return false;
	}
	if (TravelsAsText(Property) || Property->IsA<FBoolProperty>() || Property->IsA<FNumericProperty>() || Property->IsA<FEnumProperty>()
		|| Property->IsA<FNameProperty>() || Property->IsA<FStrProperty>() || Property->IsA<FObjectPropertyBase>())
	{
		return true;
	}
	if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
	{
		if (Struct->Struct == nullptr)
		{
			return false;
		}
		for (TFieldIterator<FProperty> It(Struct->Struct); It; ++It)
		{
			// Skipped fields are not examined, so a struct with a map in it is still supported if
			// that map is marked CPF_RepSkip.
			if (!It->HasAnyPropertyFlags(CPF_RepSkip) && !IsSupported(*It))
			{
				return false;
			}
		}
		return true;
	}
	if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
	{
		return IsSupported(Array->Inner);
	}
	return false;
}

// ArrayDim is 1 for an ordinary property. For an int32 member declared with [3], ElementSize is 4
// and the loop writes the values at offsets 0, 4 and 8. No count is sent, since the reader has the
// same ArrayDim.
void HostNetCodec::Write(const FHostNetValueWriteContext& Context, const FProperty* Property, const void* Value)
{
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		WriteElement(Context, Property, static_cast<const uint8*>(Value) + Index * Property->ElementSize);
	}
}

// Stops at the first bad element, with the earlier ones already replaced. A caller that needs all
// or nothing has to read into a separate value.
bool HostNetCodec::Read(const FHostNetValueReadContext& Context, const FProperty* Property, void* Value)
{
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		if (!ReadElement(Context, Property, static_cast<uint8*>(Value) + Index * Property->ElementSize))
		{
			return false;
		}
	}
	return true;
}

// Both pointers must address the start of the property's value, not its container.
bool HostNetCodec::Identical(const FProperty* Property, const void* A, const void* B)
{
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		const int32 Offset = Index * Property->ElementSize;
		if (!IdenticalElement(Property, static_cast<const uint8*>(A) + Offset, static_cast<const uint8*>(B) + Offset))
		{
			return false;
		}
	}
	return true;
}

namespace
{
	// The byte in front of a replicated dynamic array that tells ReadReplicated which layout
	// follows. These numbers are wire format as well.
	enum class EHostNetArrayForm : uint8
	{
		Whole = 0,
		Changes = 1,
	};

	// The indices of the elements the receiver does not hold as they are now.
	TArray<int32> ChangedElements(const FArrayProperty* Property, const void* Value, const void* Previous)
	{
		FScriptArrayHelper Current(Property, Value);
		FScriptArrayHelper Before(Property, Previous);
		TArray<int32> Changed;
		// Capped exactly as in WriteReplicated, which compares the number of changes with its own
		// capped count.
		const int32 Count = FMath::Min(Current.Num(), HostNetCodec::MaxArrayNum);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The length test must come first: it reports elements beyond the old end as changed
			// and keeps Before from being read out of range.
			if (Index >= Before.Num() || !HostNetCodec::Identical(Property->Inner, Current.GetRawPtr(Index), Before.GetRawPtr(Index)))
			{
				Changed.Add(Index);
			}
		}
		return Changed;
	}

	// Applies a length and a list of index and value pairs over the current array. Going from [1,
	// 2, 3] to [1, 5, 3, 4] arrives as length 4, 2 changes, index 1 with 5 and index 3 with 4;
	// elements 0 and 2 stay as they are. The result is right only if Value holds what the sender
	// compared against.
	bool ReadArrayChanges(const FHostNetValueReadContext& Context, const FArrayProperty* Property, void* Value)
	{
		FHostNetReader& Reader = Context.Reader;
		const uint32 Count = Reader.ReadUInt32();
		const uint32 Changes = Reader.ReadUInt32();
		if (Reader.IsError() || Count > static_cast<uint32>(HostNetCodec::MaxArrayNum) || Changes > Count)
		{
			Reader.SetError();
			return false;
		}
		FScriptArrayHelper Helper(Property, Value);
		Helper.Resize(static_cast<int32>(Count));
		// Starting at -1 in a signed 64-bit type lets index 0 pass the first test while any uint32
		// index still fits.
		int64 Previous = -1;
		for (uint32 Change = 0; Change < Changes; ++Change)
		{
			const uint32 Index = Reader.ReadUInt32();
			// Indices must rise strictly, which rules out duplicates, and must lie inside the new
			// length, as they address the array's memory directly.
			if (Reader.IsError() || static_cast<int64>(Index) <= Previous || Index >= Count)
			{
				Reader.SetError();
				return false;
			}
			Previous = Index;
			if (!ReadElement(Context, Property->Inner, Helper.GetRawPtr(static_cast<int32>(Index))))
			{
				return false;
			}
		}
		return true;
	}
}

// Previous must be the value the receiver now holds, because elements equal to it are left out.
void HostNetCodec::WriteReplicated(const FHostNetValueWriteContext& Context, const FProperty* Property, const void* Value, const void* Previous)
{
	const FArrayProperty* Array = CastField<FArrayProperty>(Property);
	// Other properties carry no form byte. ReadReplicated makes the same test, and the two must
	// stay alike or the reader would take the first value byte for a form.
	if (Array == nullptr || Property->ArrayDim != 1)
	{
		Write(Context, Property, Value);
		return;
	}
	const TArray<int32> Changed = ChangedElements(Array, Value, Previous);
	const int32 Count = FMath::Min(FScriptArrayHelper(Array, Value).Num(), MaxArrayNum);
	// When every element changed, the list would only add an index to each, so the whole array
	// goes instead. An array that became empty also lands here, as 0 equals 0. One that shrank
	// from 5 to 3 with the rest unchanged does not: it sends length 3 and 0 changes.
	if (Changed.Num() == Count)
	{
		Context.Writer.WriteByte(static_cast<uint8>(EHostNetArrayForm::Whole));
		Write(Context, Property, Value);
		return;
	}
	FScriptArrayHelper Current(Array, Value);
	Context.Writer.WriteByte(static_cast<uint8>(EHostNetArrayForm::Changes));
	Context.Writer.WriteUInt32(static_cast<uint32>(Count));
	Context.Writer.WriteUInt32(static_cast<uint32>(Changed.Num()));
	for (const int32 Index : Changed)
	{
		Context.Writer.WriteUInt32(static_cast<uint32>(Index));
		WriteElement(Context, Array->Inner, Current.GetRawPtr(Index));
	}
}

// A form byte that matches neither layout fails the read before Value is touched.
bool HostNetCodec::ReadReplicated(const FHostNetValueReadContext& Context, const FProperty* Property, void* Value)
{
	const FArrayProperty* Array = CastField<FArrayProperty>(Property);
	if (Array == nullptr || Property->ArrayDim != 1)
	{
		return Read(Context, Property, Value);
	}
	switch (static_cast<EHostNetArrayForm>(Context.Reader.ReadByte()))
	{
	case EHostNetArrayForm::Whole:
		return Read(Context, Property, Value);
	case EHostNetArrayForm::Changes:
		return ReadArrayChanges(Context, Array, Value);
	default:
		Context.Reader.SetError();
		return false;
	}
}

TArray<FProperty*> HostNetCodec::GetCallParameters(const UFunction* Function)
{
	TArray<FProperty*> Result;
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		// A function's fields can include local variables besides its parameters, so CPF_Parm is
		// needed to leave those out.
		if (It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Result.Add(*It);
		}
	}
	return Result;
}

namespace
{
	// Used for the memory of both holder classes below, whatever the property type.
	constexpr uint32 ValueAlignment = 16;
}

FHostNetPropertyValue::FHostNetPropertyValue(const FProperty* InProperty)
	: Property(InProperty)
	, Data(FMemory::MallocZeroed(static_cast<SIZE_T>(InProperty->GetSize()), ValueAlignment))
{
	// Zeroed memory is not yet a live value for types with constructors, so this must run before
	// anything is copied in or read over it.
	Property->InitializeValue(Data);
}

// Delegates first so that CopyFrom assigns to an initialised value.
FHostNetPropertyValue::FHostNetPropertyValue(const FProperty* InProperty, const void* Source)
	: FHostNetPropertyValue(InProperty)
{
	CopyFrom(Source);
}

FHostNetPropertyValue::~FHostNetPropertyValue()
{
	// The value must be destroyed before its memory goes, or the memory that strings and arrays
	// inside it own would leak.
	Property->DestroyValue(Data);
	FMemory::Free(Data);
}

// Source points at the value itself, not at the object holding it. All ArrayDim elements are
// copied.
void FHostNetPropertyValue::CopyFrom(const void* Source)
{
	Property->CopyCompleteValue(Data, Source);
}

FHostNetFunctionParms::FHostNetFunctionParms(const UFunction* InFunction)
	: Function(InFunction)
	, Data(FMemory::MallocZeroed(static_cast<SIZE_T>(InFunction->ParmsSize), ValueAlignment))
{
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		// The memory covers ParmsSize bytes, which hold parameters but no locals, so initialising
		// other fields would write past its end. The return value counts as a parameter here,
		// although GetCallParameters leaves it out.
		if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			It->InitializeValue_InContainer(Data);
		}
	}
}

// Destroys the same set of fields the constructor initialised; the two filters must stay the same.
FHostNetFunctionParms::~FHostNetFunctionParms()
{
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			It->DestroyValue_InContainer(Data);
		}
	}
	FMemory::Free(Data);
}
