/*
 * Writes an object's properties as a list of named, typed and sized tags closed by "None", and
 * reads such a list back by name. WriteList and ReadList recurse through WriteValue and ReadValue,
 * so a struct inside a value is either another tagged list or a fixed run of bytes. Reading with a
 * null container follows the same path and checks the bytes without storing anything. The tag's
 * size bounds each tagged value, which lets the reader step over values it cannot decode. Writer
 * and reader must agree on the order of fields, as a field carries no marker of its own.
 */
#include "SaveGame/HostSaveProperties.h"

#include "UObject/Class.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Nesting deeper than this is refused, so a crafted file cannot exhaust the stack.
	constexpr int32 MaxDepth = 32;

	// Besides closing a list, this name stands for a null object path and for the enum of a plain
	// byte property.
	const TCHAR* const NoneName = TEXT("None");

	// The type of one value: what its tag says, or for container elements what the container's tag says.
	struct FSaveType
	{
		FString Type;
		// For a tagged struct this comes from the tag; for container elements it comes from the
		// element property, or in an array from the inner tag.
		FString StructName;
		// The element type of an array or set, and the key type of a map.
		FString InnerType;
		FString ValueType;
		FString EnumName;
		// A tagged bool has its value here, inside the tag, and no value bytes after it.
		bool bBoolValue = false;
		// Byte elements of an array written as enumerator names rather than raw bytes.
		bool bByteAsName = false;
	};

	struct FSaveTag
	{
		FString Name;
		FSaveType Type;
		// Counts the bytes of the value alone, not those of the tag.
		int32 Size = 0;
		// The position in a fixed-size C array property, where each element has its own tag; 0 for
		// ordinary properties.
		int32 ArrayIndex = 0;
	};

	enum class EValueRead
	{
		// Read according to its type. ReadList still checks that the value used up all of its
		// bytes.
		Decoded,
		// Stepped over by the tag's size: the type is not one this reader can decode.
		Opaque,
		// The bytes do not form a value of the type. ReadList refuses the whole list unless the
		// layout was a guess.
		Failed
	};

	// Structs the engine writes as fixed binary fields rather than tagged lists, with their sizes (-1: two strings).
	struct FBinaryStruct
	{
		const TCHAR* Name;
		int32 Size;
	};

	constexpr FBinaryStruct BinaryStructs[] = {
		{TEXT("Vector"), 12}, {TEXT("Vector2D"), 8}, {TEXT("Vector4"), 16}, {TEXT("Rotator"), 12}, {TEXT("Quat"), 16},
		{TEXT("LinearColor"), 16}, {TEXT("Color"), 4}, {TEXT("IntPoint"), 8}, {TEXT("IntVector"), 12},
		{TEXT("Guid"), 16}, {TEXT("DateTime"), 8}, {TEXT("Timespan"), 8}, {TEXT("Box"), 25}, {TEXT("Box2D"), 17},
		{TEXT("SoftObjectPath"), -1}, {TEXT("SoftClassPath"), -1}};

	// Null means that the struct is not in the table and is stored as a tagged list.
	const FBinaryStruct* FindBinaryStruct(const FString& StructName)
	{
		for (const FBinaryStruct& Entry : BinaryStructs)
		{
			if (StructName.Equals(Entry.Name, ESearchCase::CaseSensitive))
			{
				return &Entry;
			}
		}
		return nullptr;
	}

	bool IsSaved(const FProperty* Property)
	{
		// Both directions use this test: WriteList leaves such a property out, and ReadList treats
		// a tag that names one as unknown, so old data cannot overwrite a transient value.
		return !Property->HasAnyPropertyFlags(CPF_Transient) && CastField<FDelegatePropertyBase>(Property) == nullptr;
	}

	FString TypeNameOf(const FProperty* Property)
	{
		return Property->GetClass()->GetName();
	}

	FString StructNameOf(const FProperty* Property)
	{
		const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
		return StructProperty != nullptr ? StructProperty->Struct->GetName() : FString();
	}

	FString EnumNameOf(const FProperty* Property)
	{
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			return EnumProperty->GetEnum()->GetName();
		}
		const FByteProperty* ByteProperty = CastField<FByteProperty>(Property);
		// A byte property without an enum gives "None", and ReadValue relies on that to tell a raw
		// byte from an enumerator name.
		return ByteProperty != nullptr && ByteProperty->Enum != nullptr ? ByteProperty->Enum->GetName() : FString(NoneName);
	}

	// The binary layout of a struct: its members are plain numbers written back to back, adding up to Size.
	bool IsFlatNumericStruct(const UStruct* Struct, int32 Size)
	{
		int32 Total = 0;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			// A nested struct, a string or a C array makes the struct not flat. A Vector of three
			// 4-byte floats passes with 4 + 4 + 4 = 12.
			if (CastField<FNumericProperty>(*It) == nullptr || It->ArrayDim != 1)
			{
				return false;
			}
			Total += It->ElementSize;
		}
		return Total == Size;
	}

	// ---- Writing ----

	void WriteValue(FHostSaveWriter& Writer, const FProperty* Property, const void* Value);

	// The flags are followed by a signed byte that selects the layout: 0 for namespace, key and
	// source string, -1 for a plain string. In the plain layout a 32-bit 0 or 1 says whether a
	// string follows. ReadText branches on the same values.
	void WriteText(FHostSaveWriter& Writer, const FText& Text)
	{
		Writer.WriteUInt32(FTextInspector::GetFlags(Text));
		const TOptional<FString> Namespace = FTextInspector::GetNamespace(Text);
		const TOptional<FString> Key = FTextInspector::GetKey(Text);
		if (Namespace.IsSet() && Key.IsSet())
		{
			const FString* Source = FTextInspector::GetSourceString(Text);
			Writer.WriteInt8(0);
			Writer.WriteString(Namespace.GetValue());
			Writer.WriteString(Key.GetValue());
			Writer.WriteString(Source != nullptr ? *Source : Text.ToString());
			return;
		}
		Writer.WriteInt8(-1);
		Writer.WriteInt32(Text.IsEmpty() ? 0 : 1);
		if (!Text.IsEmpty())
		{
			Writer.WriteString(Text.ToString());
		}
	}

	void WriteObjectPath(FHostSaveWriter& Writer, const UObject* Object)
	{
		Writer.WriteString(Object != nullptr ? Object->GetPathName() : FString(NoneName));
	}

	void WriteSoftPath(FHostSaveWriter& Writer, const FSoftObjectPath& Path)
	{
		Writer.WriteString(Path.GetAssetPathString());
		Writer.WriteString(Path.GetSubPathString());
	}

	// Chooses between two path strings, packed numbers and a nested tagged list. ReadStruct makes
	// its choice from the same table.
	void WriteStructValue(FHostSaveWriter& Writer, const UScriptStruct* Struct, const void* Value)
	{
		const FBinaryStruct* Binary = FindBinaryStruct(Struct->GetName());
		if (Binary != nullptr && Binary->Size < 0)
		{
			WriteSoftPath(Writer, *static_cast<const FSoftObjectPath*>(Value));
			return;
		}
		if (Binary != nullptr && IsFlatNumericStruct(Struct, Binary->Size))
		{
			for (TFieldIterator<FProperty> It(Struct); It; ++It)
			{
				// Members go out one by one rather than as one block, so padding between them does
				// not reach the file.
				Writer.WriteRaw(It->ContainerPtrToValuePtr<void>(Value), It->ElementSize);
			}
			return;
		}
		HostSaveProperties::WriteList(Writer, Struct, Value);
	}

	// The element count comes first. Struct elements then get one shared inner tag, while other
	// elements follow the count directly.
	void WriteArrayValue(FHostSaveWriter& Writer, const FArrayProperty* Property, const void* Value)
	{
		FScriptArrayHelper Helper(Property, Value);
		Writer.WriteInt32(Helper.Num());
		const FStructProperty* InnerStruct = CastField<FStructProperty>(Property->Inner);
		// Stays INDEX_NONE for arrays without an inner tag, which have no size to fill in at the
		// end.
		int32 SizeOffset = INDEX_NONE;
		int32 ElementsStart = 0;
		if (InnerStruct != nullptr)
		{
			// Struct elements share one inner tag whose size covers them all.
			Writer.WriteString(Property->GetName());
			Writer.WriteString(TEXT("StructProperty"));
			SizeOffset = Writer.BeginSize();
			Writer.WriteInt32(0);
			Writer.WriteString(InnerStruct->Struct->GetName());
			const uint8 ZeroGuid[16] = {};
			Writer.WriteRaw(ZeroGuid, sizeof(ZeroGuid));
			Writer.WriteUInt8(0);
			// The inner size is counted from here, so two packed Vectors give 24, while the outer
			// tag's size also takes in the count and the inner tag.
			ElementsStart = Writer.Num();
		}
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			WriteValue(Writer, Property->Inner, Helper.GetRawPtr(Index));
		}
		if (SizeOffset != INDEX_NONE)
		{
			Writer.EndSize(SizeOffset, ElementsStart);
		}
	}

	// One value without its tag; a bool in a container takes one byte.
	void WriteValue(FHostSaveWriter& Writer, const FProperty* Property, const void* Value)
	{
		// The order of the tests matters. A byte property is also numeric, so its enum case has to
		// come before the numeric one; a soft object property is also an object property, so it
		// has to come before the general object case.
		if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
		{
			Writer.WriteUInt8(BoolProperty->GetPropertyValue(Value) ? 1 : 0);
		}
		else if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property); ByteProperty != nullptr && ByteProperty->Enum != nullptr)
		{
			// Enumerators are stored by name, so changing their numbers later does not change the
			// meaning of a saved value.
			Writer.WriteString(ByteProperty->Enum->GetNameByValue(*static_cast<const uint8*>(Value)).ToString());
		}
		else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			Writer.WriteRaw(Value, Numeric->ElementSize);
		}
		else if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			const int64 Raw = EnumProperty->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value);
			Writer.WriteString(EnumProperty->GetEnum()->GetNameByValue(Raw).ToString());
		}
		else if (CastField<FNameProperty>(Property) != nullptr)
		{
			Writer.WriteString(static_cast<const FName*>(Value)->ToString());
		}
		else if (CastField<FStrProperty>(Property) != nullptr)
		{
			Writer.WriteString(*static_cast<const FString*>(Value));
		}
		else if (CastField<FTextProperty>(Property) != nullptr)
		{
			WriteText(Writer, *static_cast<const FText*>(Value));
		}
		else if (CastField<FSoftObjectProperty>(Property) != nullptr)
		{
			WriteSoftPath(Writer, static_cast<const FSoftObjectPtr*>(Value)->ToSoftObjectPath());
		}
		else if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			WriteObjectPath(Writer, ObjectProperty->GetObjectPropertyValue(Value));
		}
		else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			WriteStructValue(Writer, StructProperty->Struct, Value);
		}
		else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			WriteArrayValue(Writer, ArrayProperty, Value);
		}
		else if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper Helper(SetProperty, Value);
			// This first count is the number of removed keys, which SkipRemovedKeys reads; the
			// writer has none to list. Maps below start the same way.
			Writer.WriteInt32(0);
			Writer.WriteInt32(Helper.Num());
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				WriteValue(Writer, SetProperty->ElementProp, Helper.GetElementPtr(Index));
			}
		}
		else if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property))
		{
			FScriptMapHelper Helper(MapProperty, Value);
			Writer.WriteInt32(0);
			Writer.WriteInt32(Helper.Num());
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				WriteValue(Writer, MapProperty->KeyProp, Helper.GetKeyPtr(Index));
				WriteValue(Writer, MapProperty->ValueProp, Helper.GetValuePtr(Index));
			}
		}
	}

	// Writes one complete tag and its value. The fields between the array index and the closing
	// zero byte depend on the type, and ReadTag expects them in the same order.
	void WriteTaggedElement(FHostSaveWriter& Writer, const FProperty* Property, const void* Value, int32 ArrayIndex)
	{
		Writer.WriteString(Property->GetName());
		Writer.WriteString(TypeNameOf(Property));
		// The size is not known until the value is written, so a placeholder is reserved here and
		// filled in by EndSize at the end.
		const int32 SizeOffset = Writer.BeginSize();
		Writer.WriteInt32(ArrayIndex);
		const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property);
		if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			Writer.WriteString(StructProperty->Struct->GetName());
			const uint8 ZeroGuid[16] = {};
			Writer.WriteRaw(ZeroGuid, sizeof(ZeroGuid));
		}
		else if (BoolProperty != nullptr)
		{
			Writer.WriteUInt8(BoolProperty->GetPropertyValue(Value) ? 1 : 0);
		}
		else if (CastField<FByteProperty>(Property) != nullptr || CastField<FEnumProperty>(Property) != nullptr)
		{
			Writer.WriteString(EnumNameOf(Property));
		}
		else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			Writer.WriteString(TypeNameOf(ArrayProperty->Inner));
		}
		else if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
		{
			Writer.WriteString(TypeNameOf(SetProperty->ElementProp));
		}
		else if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property))
		{
			Writer.WriteString(TypeNameOf(MapProperty->KeyProp));
			Writer.WriteString(TypeNameOf(MapProperty->ValueProp));
		}
		// Zero says that no property identifier follows; ReadTag skips 16 more bytes when this
		// byte is set.
		Writer.WriteUInt8(0);
		const int32 ValueStart = Writer.Num();
		// A bool was already written into the tag, so its value is empty and its size becomes 0,
		// which ReadList insists on.
		if (BoolProperty == nullptr)
		{
			WriteValue(Writer, Property, Value);
		}
		Writer.EndSize(SizeOffset, ValueStart);
	}

	// ---- Reading ----

	bool IsNone(const FString& Name)
	{
		return Name.Equals(NoneName, ESearchCase::CaseSensitive);
	}

	// False at "None" (OutEnd set) or when the tag does not read.
	bool ReadTag(FHostSaveReader& Reader, FSaveTag& OutTag, bool& bOutEnd)
	{
		OutTag.Name = Reader.ReadString();
		// "None" is a bare name with no type or size after it, so reading has to stop here.
		// bOutEnd lets the caller tell this normal end from a failure, as both return false.
		bOutEnd = !Reader.Failed() && IsNone(OutTag.Name);
		if (Reader.Failed() || bOutEnd)
		{
			return false;
		}
		OutTag.Type.Type = Reader.ReadString();
		OutTag.Size = Reader.ReadInt32();
		OutTag.ArrayIndex = Reader.ReadInt32();
		const FString& Type = OutTag.Type.Type;
		if (Type == TEXT("StructProperty"))
		{
			OutTag.Type.StructName = Reader.ReadString();
			Reader.Skip(16);
		}
		else if (Type == TEXT("BoolProperty"))
		{
			OutTag.Type.bBoolValue = Reader.ReadUInt8() != 0;
		}
		else if (Type == TEXT("ByteProperty") || Type == TEXT("EnumProperty"))
		{
			OutTag.Type.EnumName = Reader.ReadString();
		}
		else if (Type == TEXT("ArrayProperty") || Type == TEXT("SetProperty"))
		{
			OutTag.Type.InnerType = Reader.ReadString();
		}
		else if (Type == TEXT("MapProperty"))
		{
			OutTag.Type.InnerType = Reader.ReadString();
			OutTag.Type.ValueType = Reader.ReadString();
		}
		if (Reader.ReadUInt8() != 0)
		{
			Reader.Skip(16);
		}
		// The sign checks come before any use of the numbers: Size goes to Sub and ArrayIndex into
		// a pointer calculation in ReadList. A type without fields of its own falls through the
		// chain above and is still accepted here.
		if (OutTag.Size < 0 || OutTag.ArrayIndex < 0 || OutTag.Type.Type.IsEmpty())
		{
			Reader.Fail();
		}
		return !Reader.Failed();
	}

	// Whether a property can take a value of this saved type.
	bool Accepts(const FProperty* Property, const FSaveType& Type)
	{
		// Type names have to be equal, with no conversion between numbers: a saved IntProperty is
		// not applied to a property that is now a FloatProperty.
		if (Property == nullptr || TypeNameOf(Property) != Type.Type)
		{
			return false;
		}
		if (CastField<FStructProperty>(Property) != nullptr && !Type.StructName.IsEmpty())
		{
			return StructNameOf(Property) == Type.StructName;
		}
		if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			// Just the element's type name is known at this point. For struct elements the struct
			// name is compared in ReadArray, once the inner tag has been read.
			return TypeNameOf(ArrayProperty->Inner) == Type.InnerType;
		}
		if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
		{
			return TypeNameOf(SetProperty->ElementProp) == Type.InnerType;
		}
		if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property))
		{
			return TypeNameOf(MapProperty->KeyProp) == Type.InnerType && TypeNameOf(MapProperty->ValueProp) == Type.ValueType;
		}
		// Enum names are not compared. A value from a differently named enum is looked up by
		// enumerator name in ReadEnumName.
		return true;
	}

	// The type of a container element as the element property describes it (struct names come from the property).
	FSaveType ElementType(const FString& TypeName, const FProperty* Element)
	{
		FSaveType Type;
		Type.Type = TypeName;
		Type.StructName = StructNameOf(Element);
		return Type;
	}

	struct FReadContext
	{
		// Either the summary ReadList was given or its scratch one, which it uses while trying a
		// guessed layout.
		FHostSaveFileSummary& Summary;
		// Starts at 0 for the top-level list and grows by one for each struct or container
		// entered.
		int32 Depth;
	};

	EValueRead ReadValue(FHostSaveReader& Reader, const FSaveType& Type, const FProperty* Property, void* Dest, FReadContext& Context, bool bTagged);

	// Zero means the type is not a fixed-size number. ByteProperty is left to ReadValue because it
	// may be stored as a name.
	int32 FixedNumberSize(const FString& Type)
	{
		if (Type == TEXT("Int8Property"))
		{
			return 1;
		}
		if (Type == TEXT("Int16Property") || Type == TEXT("UInt16Property"))
		{
			return 2;
		}
		if (Type == TEXT("IntProperty") || Type == TEXT("UInt32Property") || Type == TEXT("FloatProperty"))
		{
			return 4;
		}
		if (Type == TEXT("Int64Property") || Type == TEXT("UInt64Property") || Type == TEXT("DoubleProperty"))
		{
			return 8;
		}
		return 0;
	}

	EValueRead Result(const FHostSaveReader& Reader)
	{
		return Reader.Failed() ? EValueRead::Failed : EValueRead::Decoded;
	}

	EValueRead ReadText(FHostSaveReader& Reader, FText* Dest, bool bTagged)
	{
		// The flags are read to get past them and are not applied to the text.
		Reader.ReadUInt32();
		const int8 History = Reader.ReadInt8();
		FText Text;
		if (History == -1)
		{
			if (Reader.ReadInt32() != 0)
			{
				Text = FText::AsCultureInvariant(Reader.ReadString());
			}
		}
		else if (History == 0)
		{
			const FString Namespace = Reader.ReadString();
			const FString Key = Reader.ReadString();
			const FString Source = Reader.ReadString();
			Text = FText::CreateLocalized(Namespace, Key, Source);
		}
		else
		{
			// Formatted and generated texts carry histories this reader does not decode; a tag's size steps over them.
			return bTagged && !Reader.Failed() ? EValueRead::Opaque : EValueRead::Failed;
		}
		if (Dest != nullptr && !Reader.Failed())
		{
			*Dest = Text;
		}
		return Result(Reader);
	}

	// The path is consumed even when there is nowhere to store the object, so the reader ends up
	// in the same place in a check and in a real read.
	EValueRead ReadObjectPath(FHostSaveReader& Reader, const FProperty* Property, void* Dest)
	{
		const FString Path = Reader.ReadString();
		const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
		if (Dest == nullptr || ObjectProperty == nullptr || Reader.Failed())
		{
			return Result(Reader);
		}
		// The search covers objects already in memory and loads nothing; a path that is not found
		// stores null.
		UObject* Object = IsNone(Path) || Path.IsEmpty() ? nullptr : StaticFindObject(nullptr, nullptr, *Path);
		const FClassProperty* ClassProperty = CastField<FClassProperty>(Property);
		const UClass* AsClass = Cast<UClass>(Object);
		// An object of the wrong class is replaced by null, so the property does not end up
		// pointing at a type it was not declared for. For a class property the class itself has to
		// derive from MetaClass.
		const bool bFits = Object == nullptr
			|| (ClassProperty != nullptr ? AsClass != nullptr && AsClass->IsChildOf(ClassProperty->MetaClass)
										 : ObjectProperty->PropertyClass == nullptr || Object->IsA(ObjectProperty->PropertyClass));
		ObjectProperty->SetObjectPropertyValue(Dest, bFits ? Object : nullptr);
		return EValueRead::Decoded;
	}

	FSoftObjectPath ReadSoftPath(FHostSaveReader& Reader)
	{
		const FString AssetPath = Reader.ReadString();
		const FString SubPath = Reader.ReadString();
		return FSoftObjectPath(AssetPath.IsEmpty() ? FName() : FName(*AssetPath), SubPath);
	}

	// The name is consumed in each case, but it is looked up just when there is a destination.
	EValueRead ReadEnumName(FHostSaveReader& Reader, const FProperty* Property, void* Dest)
	{
		const FString Name = Reader.ReadString();
		if (Dest == nullptr || Reader.Failed())
		{
			return Result(Reader);
		}
		// An enumerator the enum no longer has leaves the value as it was.
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			const int32 Index = EnumProperty->GetEnum()->GetIndexByNameString(Name);
			if (Index != INDEX_NONE)
			{
				EnumProperty->GetUnderlyingProperty()->SetIntPropertyValue(Dest, EnumProperty->GetEnum()->GetValueByIndex(Index));
			}
		}
		else if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property); ByteProperty != nullptr && ByteProperty->Enum != nullptr)
		{
			const int32 Index = ByteProperty->Enum->GetIndexByNameString(Name);
			if (Index != INDEX_NONE)
			{
				*static_cast<uint8*>(Dest) = static_cast<uint8>(ByteProperty->Enum->GetValueByIndex(Index));
			}
		}
		return EValueRead::Decoded;
	}

	EValueRead ReadStruct(FHostSaveReader& Reader, const FSaveType& Type, const FProperty* Property, void* Dest, FReadContext& Context)
	{
		const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
		const UScriptStruct* Struct = StructProperty != nullptr ? StructProperty->Struct : nullptr;
		// The property's struct decides the layout when there is one; the saved name is the
		// fallback for values that are not kept.
		const FString& StructName = Struct != nullptr ? Struct->GetName() : Type.StructName;
		if (const FBinaryStruct* Binary = FindBinaryStruct(StructName))
		{
			if (Binary->Size < 0)
			{
				const FSoftObjectPath Path = ReadSoftPath(Reader);
				if (Dest != nullptr && !Reader.Failed())
				{
					*static_cast<FSoftObjectPath*>(Dest) = Path;
				}
				return Result(Reader);
			}
			// Struct is null when the value is not kept. The size from the table is then enough to
			// step over it, 12 bytes for a Vector.
			if (Struct == nullptr || !IsFlatNumericStruct(Struct, Binary->Size))
			{
				return Reader.Skip(Binary->Size) ? EValueRead::Decoded : EValueRead::Failed;
			}
			for (TFieldIterator<FProperty> It(Struct); It; ++It)
			{
				// Eight bytes hold the widest numeric property, a 64-bit integer or a double.
				uint8 Bytes[8] = {};
				Reader.ReadRaw(Bytes, It->ElementSize);
				if (Dest != nullptr && !Reader.Failed())
				{
					FMemory::Memcpy(It->ContainerPtrToValuePtr<void>(Dest), Bytes, It->ElementSize);
				}
			}
			return Result(Reader);
		}
		// Other structs are tagged lists, also those this side does not have.
		return HostSaveProperties::ReadList(Reader, Struct, Dest, Context.Summary, Context.Depth) ? EValueRead::Decoded : EValueRead::Failed;
	}

	// Element counts are bounded by the bytes left, since every element takes at least one byte.
	int32 ReadCount(FHostSaveReader& Reader)
	{
		const int32 Count = Reader.ReadInt32();
		// This runs before any storage is made for the elements: a count of 1,000,000 with 40
		// bytes left is refused here. The returned 0 keeps the callers' loops from running, and
		// the failed reader reports the error.
		if (Count < 0 || Count > Reader.Remaining())
		{
			Reader.Fail();
			return 0;
		}
		return Count;
	}

	// Reader covers just this array's value, because ReadValue refuses arrays without a tag. That
	// is why the bytes remaining can be compared with sizes and counts below.
	EValueRead ReadArray(FHostSaveReader& Reader, const FSaveType& Type, const FProperty* Property, void* Dest, FReadContext& Context)
	{
		const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
		const FProperty* Inner = ArrayProperty != nullptr ? ArrayProperty->Inner : nullptr;
		const int32 Count = ReadCount(Reader);
		FSaveType Element = ElementType(Type.InnerType, Inner);
		// A starting value only, since both branches below replace it with a reader over the
		// element bytes.
		FHostSaveReader Elements = Reader;
		if (Type.InnerType == TEXT("StructProperty"))
		{
			FSaveTag InnerTag;
			bool bEnd = false;
			// The inner tag has to cover exactly what is left of the value, so bytes missing or
			// left over fail here.
			if (!ReadTag(Reader, InnerTag, bEnd) || InnerTag.Type.Type != TEXT("StructProperty") || InnerTag.Size != Reader.Remaining())
			{
				return EValueRead::Failed;
			}
			// The array holds a different struct now. Its elements are still read to check them,
			// but nothing is stored and the array keeps its contents. Inner and Dest are cleared
			// together, as the element address below needs both.
			if (Inner != nullptr && InnerTag.Type.StructName != Element.StructName)
			{
				Inner = nullptr;
				Dest = nullptr;
			}
			Element.StructName = InnerTag.Type.StructName;
			Elements = Reader.Sub(InnerTag.Size);
		}
		else
		{
			Elements = Reader.Sub(Reader.Remaining());
		}
		// The tag does not say how the bytes are stored, so the length decides. Three elements in
		// three bytes are raw values; any other length means names, since a stored string takes
		// more than one byte.
		Element.bByteAsName = Type.InnerType == TEXT("ByteProperty") && Elements.Remaining() != Count;
		if (Reader.Failed())
		{
			return EValueRead::Failed;
		}
		uint8* Data = nullptr;
		if (Dest != nullptr)
		{
			FScriptArrayHelper Helper(ArrayProperty, Dest);
			// Old elements are dropped and Count default ones are made, so each ReadValue below
			// assigns to a live element.
			Helper.EmptyAndAddValues(Count);
			Data = Helper.GetRawPtr(0);
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Element 2 of a 12-byte struct lies 24 bytes in. The cast makes the product SIZE_T,
			// so it is not limited to the int32 range.
			void* ElementDest = Data != nullptr ? Data + static_cast<SIZE_T>(Index) * Inner->ElementSize : nullptr;
			// An opaque element counts as a failure as well, because elements have no size of
			// their own by which to step over them.
			if (ReadValue(Elements, Element, Inner, ElementDest, Context, false) != EValueRead::Decoded)
			{
				return EValueRead::Failed;
			}
		}
		return Elements.AtEnd() ? EValueRead::Decoded : EValueRead::Failed;
	}

	// Reads the keys a diff against defaults removed; this side keeps nothing of them.
	bool SkipRemovedKeys(FHostSaveReader& Reader, const FSaveType& KeyType, const FProperty* KeyProperty, FReadContext& Context)
	{
		const int32 Removed = ReadCount(Reader);
		for (int32 Index = 0; Index < Removed; ++Index)
		{
			// The null destination makes ReadValue consume and check the key without storing it.
			if (ReadValue(Reader, KeyType, KeyProperty, nullptr, Context, false) != EValueRead::Decoded)
			{
				return false;
			}
		}
		return !Reader.Failed();
	}

	// One element into scratch storage of the element property, handed to Store when it read.
	template <typename FStore>
	bool ReadIntoScratch(FHostSaveReader& Reader, const FSaveType& Type, const FProperty* Property, bool bApply, FReadContext& Context, FStore&& Store)
	{
		// Property may be null on this path, so no scratch storage can be made; the value is just
		// checked.
		if (!bApply)
		{
			return ReadValue(Reader, Type, Property, nullptr, Context, false) == EValueRead::Decoded;
		}
		TArray<uint64> Scratch;
		// Sizes are rounded up to whole 8-byte words: 12 bytes give (12 + 7) / 8 = 2 words. Using
		// uint64 elements also gives the storage 8-byte alignment.
		Scratch.SetNumZeroed((Property->GetSize() + 7) / 8);
		// ReadValue assigns to strings, texts and arrays, which needs a constructed value; zeroed
		// memory alone is not enough for every type.
		Property->InitializeValue(Scratch.GetData());
		const bool bRead = ReadValue(Reader, Type, Property, Scratch.GetData(), Context, false) == EValueRead::Decoded;
		if (bRead)
		{
			Store(Scratch.GetData());
		}
		// This runs after a failed read too, since the value was constructed either way and may
		// own memory. Store therefore has to copy what it wants to keep.
		Property->DestroyValue(Scratch.GetData());
		return bRead;
	}

	EValueRead ReadSet(FHostSaveReader& Reader, const FSaveType& Type, const FProperty* Property, void* Dest, FReadContext& Context)
	{
		const FSetProperty* SetProperty = CastField<FSetProperty>(Property);
		const FProperty* ElementProperty = SetProperty != nullptr ? SetProperty->ElementProp : nullptr;
		const FSaveType Element = ElementType(Type.InnerType, ElementProperty);
		if (!SkipRemovedKeys(Reader, Element, ElementProperty, Context))
		{
			return EValueRead::Failed;
		}
		const int32 Count = ReadCount(Reader);
		TOptional<FScriptSetHelper> Helper;
		if (Dest != nullptr)
		{
			Helper.Emplace(SetProperty, Dest);
			// The loaded set replaces the old one instead of being merged into it.
			Helper->EmptyElements();
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Elements are read into scratch first because a set places an element by the hash of
			// its value, which has to be complete before it is added.
			if (!ReadIntoScratch(Reader, Element, ElementProperty, Dest != nullptr, Context, [&Helper](void* Value) { Helper->AddElement(Value); }))
			{
				return EValueRead::Failed;
			}
		}
		return Result(Reader);
	}

	EValueRead ReadMap(FHostSaveReader& Reader, const FSaveType& Type, const FProperty* Property, void* Dest, FReadContext& Context)
	{
		const FMapProperty* MapProperty = CastField<FMapProperty>(Property);
		const FProperty* KeyProperty = MapProperty != nullptr ? MapProperty->KeyProp : nullptr;
		const FProperty* ValueProperty = MapProperty != nullptr ? MapProperty->ValueProp : nullptr;
		const FSaveType Key = ElementType(Type.InnerType, KeyProperty);
		const FSaveType Value = ElementType(Type.ValueType, ValueProperty);
		if (!SkipRemovedKeys(Reader, Key, KeyProperty, Context))
		{
			return EValueRead::Failed;
		}
		const int32 Count = ReadCount(Reader);
		TOptional<FScriptMapHelper> Helper;
		if (Dest != nullptr)
		{
			Helper.Emplace(MapProperty, Dest);
			Helper->EmptyValues();
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Holds the finished key while its value is read, since both are needed together for
			// AddPair.
			TArray<uint64> KeyScratch;
			const bool bApply = Dest != nullptr;
			// ReadIntoScratch destroys its own copy of the key on return, so the key is copied
			// into storage that lasts until the pair is added.
			const bool bKey = ReadIntoScratch(Reader, Key, KeyProperty, bApply, Context, [&KeyScratch, KeyProperty](void* KeyValue) {
				KeyScratch.SetNumZeroed((KeyProperty->GetSize() + 7) / 8);
				KeyProperty->InitializeValue(KeyScratch.GetData());
				KeyProperty->CopyCompleteValue(KeyScratch.GetData(), KeyValue);
			});
			const bool bValue = bKey && ReadIntoScratch(Reader, Value, ValueProperty, bApply, Context, [&Helper, &KeyScratch](void* PairValue) { Helper->AddPair(KeyScratch.GetData(), PairValue); });
			// The scratch has elements just when the key was read and constructed, so an unread
			// key is not destroyed. This comes before the failure return below so that a key whose
			// value did not read is released as well.
			if (bApply && KeyScratch.Num() > 0)
			{
				KeyProperty->DestroyValue(KeyScratch.GetData());
			}
			if (!bValue)
			{
				return EValueRead::Failed;
			}
		}
		return Result(Reader);
	}

	bool IsLayoutGuessed(const FSaveType& Type)
	{
		// Structs in the binary table are not guesses, as their layout is known from the name
		// alone. Any other unknown struct is assumed to be a tagged list, which may be wrong.
		const bool bStruct = Type.Type == TEXT("StructProperty") && FindBinaryStruct(Type.StructName) == nullptr;
		return bStruct || Type.Type == TEXT("ArrayProperty") || Type.Type == TEXT("SetProperty") || Type.Type == TEXT("MapProperty");
	}

	EValueRead ReadNumber(FHostSaveReader& Reader, int32 Size, void* Dest)
	{
		// Reading into a local buffer first leaves Dest unchanged when too few bytes remain.
		uint8 Bytes[8] = {};
		if (!Reader.ReadRaw(Bytes, Size))
		{
			return EValueRead::Failed;
		}
		if (Dest != nullptr)
		{
			FMemory::Memcpy(Dest, Bytes, static_cast<SIZE_T>(Size));
		}
		return EValueRead::Decoded;
	}

	// One value; Property and Dest are null for a value this side does not keep. Bools inside containers take a byte.
	EValueRead ReadValue(FHostSaveReader& Reader, const FSaveType& Type, const FProperty* Property, void* Dest, FReadContext& Context, bool bTagged)
	{
		// Depth grows below for structs and containers. An array of structs costs two levels: the
		// array raises 0 to 1 and each struct element raises 1 to 2 for its own list.
		if (Context.Depth > MaxDepth)
		{
			return EValueRead::Failed;
		}
		const FString& Name = Type.Type;
		if (const int32 Size = FixedNumberSize(Name))
		{
			return ReadNumber(Reader, Size, Dest);
		}
		if (Name == TEXT("BoolProperty"))
		{
			// A tagged bool takes nothing from the reader, because ReadTag already has its value.
			const bool bValue = bTagged ? Type.bBoolValue : Reader.ReadUInt8() != 0;
			if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property); BoolProperty != nullptr && Dest != nullptr && !Reader.Failed())
			{
				BoolProperty->SetPropertyValue(Dest, bValue);
			}
			return Result(Reader);
		}
		if (Name == TEXT("ByteProperty"))
		{
			// A tagged byte is a name when its tag gives an enum other than "None"; an array
			// element follows the choice ReadArray made from the length.
			const bool bAsName = bTagged ? !IsNone(Type.EnumName) : Type.bByteAsName;
			return bAsName ? ReadEnumName(Reader, Property, Dest) : ReadNumber(Reader, 1, Dest);
		}
		if (Name == TEXT("EnumProperty"))
		{
			return ReadEnumName(Reader, Property, Dest);
		}
		if (Name == TEXT("StrProperty") || Name == TEXT("NameProperty"))
		{
			const FString Value = Reader.ReadString();
			if (Dest != nullptr && !Reader.Failed())
			{
				if (CastField<FNameProperty>(Property) != nullptr)
				{
					*static_cast<FName*>(Dest) = Value.IsEmpty() || IsNone(Value) ? FName() : FName(*Value);
				}
				else
				{
					*static_cast<FString*>(Dest) = Value;
				}
			}
			return Result(Reader);
		}
		if (Name == TEXT("TextProperty"))
		{
			// This cast, like the others on Dest in this method, relies on Accepts having matched
			// the saved type name with the property before Dest was set.
			return ReadText(Reader, static_cast<FText*>(Dest), bTagged);
		}
		if (Name == TEXT("ObjectProperty") || Name == TEXT("ClassProperty") || Name == TEXT("WeakObjectProperty") || Name == TEXT("InterfaceProperty"))
		{
			return ReadObjectPath(Reader, Property, Dest);
		}
		if (Name == TEXT("SoftObjectProperty") || Name == TEXT("SoftClassProperty"))
		{
			const FSoftObjectPath Path = ReadSoftPath(Reader);
			if (Dest != nullptr && !Reader.Failed())
			{
				*static_cast<FSoftObjectPtr*>(Dest) = Path;
			}
			return Result(Reader);
		}
		// The summary is shared with the nested value and the depth is one more, which is what the
		// limit at the top of this method counts.
		FReadContext Inner{Context.Summary, Context.Depth + 1};
		if (Name == TEXT("StructProperty"))
		{
			return ReadStruct(Reader, Type, Property, Dest, Inner);
		}
		// A container directly inside a container has no tag to give its element types, so it
		// cannot be decoded. One wrapped in a struct has its own tag and passes.
		if (!bTagged)
		{
			return EValueRead::Failed;
		}
		if (Name == TEXT("ArrayProperty"))
		{
			return ReadArray(Reader, Type, Property, Dest, Inner);
		}
		if (Name == TEXT("SetProperty"))
		{
			return ReadSet(Reader, Type, Property, Dest, Inner);
		}
		if (Name == TEXT("MapProperty"))
		{
			return ReadMap(Reader, Type, Property, Dest, Inner);
		}
		// Reached just for tagged values of an unknown type; ReadList has already moved past their
		// bytes.
		return EValueRead::Opaque;
	}
}

// Writes every saved property, including those that still have their default value. Struct has to
// describe the memory at Container, since addresses are worked out from it.
void HostSaveProperties::WriteList(FHostSaveWriter& Writer, const UStruct* Struct, const void* Container)
{
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (!IsSaved(*It))
		{
			continue;
		}
		// A C array of three elements becomes three tags with the same name and the indices 0, 1
		// and 2.
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			WriteTaggedElement(Writer, *It, It->ContainerPtrToValuePtr<void>(Container, Index), Index);
		}
	}
	Writer.WriteString(NoneName);
}

// Struct may be null, in which case no tag matches a property, and Container may be null, in which
// case values are checked but not stored. Tags are matched by name, so their order in the file
// need not follow the order of the properties. Properties without a tag keep the value they had.
bool HostSaveProperties::ReadList(FHostSaveReader& Reader, const UStruct* Struct, void* Container, FHostSaveFileSummary& Summary, int32 Depth)
{
	if (Depth > MaxDepth)
	{
		return false;
	}
	for (;;)
	{
		FSaveTag Tag;
		bool bEnd = false;
		if (!ReadTag(Reader, Tag, bEnd))
		{
			return bEnd;
		}
		++Summary.NumTags;
		if (Depth == 0)
		{
			Summary.TopLevelNames.Add(Tag.Name);
		}
		if (Tag.Type.Type == TEXT("BoolProperty") && Tag.Size != 0)
		{
			return false;
		}
		// Sub cuts out the value and moves Reader to the next tag in one step. The value cannot
		// read into its neighbour, and an undecoded value needs no further skipping.
		FHostSaveReader Value = Reader.Sub(Tag.Size);
		if (Reader.Failed())
		{
			return false;
		}
		FProperty* Property = Struct != nullptr ? Struct->FindPropertyByName(FName(*Tag.Name)) : nullptr;
		// A tag that does not fit is handled like one for an unknown property: its bytes are still
		// walked, but nothing is stored. The index test also keeps the address below inside the
		// property, so index 3 of a three-element array is dropped.
		if (Property != nullptr && (!IsSaved(Property) || Tag.ArrayIndex >= Property->ArrayDim || !Accepts(Property, Tag.Type)))
		{
			Property = nullptr;
		}
		void* Dest = Property != nullptr && Container != nullptr ? Property->ContainerPtrToValuePtr<void>(Container, Tag.ArrayIndex) : nullptr;
		// The layout of a struct or container this side does not have is a guess (a struct may be binary); one that
		// does not read is stepped over by its size. Values this side keeps are read strictly.
		const bool bGuessed = Property == nullptr && IsLayoutGuessed(Tag.Type);
		// A guess that goes wrong may already have counted tags. Those counts land here and are
		// dropped, so they do not distort the real summary.
		FHostSaveFileSummary Scratch;
		FReadContext Context{bGuessed ? Scratch : Summary, Depth};
		EValueRead Read = ReadValue(Value, Tag.Type, Property, Dest, Context, true);
		// An opaque value is allowed to leave bytes unread; a decoded one has to end exactly where
		// its tag said.
		const bool bConsumed = Read != EValueRead::Decoded || Value.AtEnd();
		if (bGuessed && (Read == EValueRead::Failed || !bConsumed))
		{
			Read = EValueRead::Opaque;
		}
		else if (Read == EValueRead::Failed || !bConsumed)
		{
			return false;
		}
		else if (bGuessed)
		{
			// The guess held, so its counts are added. Top-level names need no merging, as nested
			// lists run at depth 1 or more and record none.
			Summary.NumTags += Scratch.NumTags;
			Summary.NumOpaqueValues += Scratch.NumOpaqueValues;
		}
		if (Read == EValueRead::Opaque)
		{
			++Summary.NumOpaqueValues;
		}
	}
}
