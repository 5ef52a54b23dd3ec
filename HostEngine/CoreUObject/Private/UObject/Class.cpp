/*
 * Implements the runtime descriptions of structs, classes and functions, and the operations that
 * use them on raw instance memory. Such operations walk the properties with TFieldIterator, but a
 * script struct with CppStructOps hands construction and destruction to them, and copying and
 * comparing where they accept the job. Lookups go from the most derived type up through the
 * supers. Default objects are created on first request, the super's before the class's own.
 */
#include "UObject/Class.h"

#include "HAL/UnrealMemory.h"
#include "UObject/UnrealType.h"

UClass* UField::GetOwnerClass() const
{
	// The walk starts at the field itself, so a class is its own owner class.
	for (UObject* Object = const_cast<UField*>(this); Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UClass::StaticClass()))
		{
			return static_cast<UClass*>(Object);
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	// A function is a struct too, so calling this on one returns the function itself and not the
	// class around it.
	for (UObject* Object = const_cast<UField*>(this); Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UStruct::StaticClass()))
		{
			return static_cast<UStruct*>(Object);
		}
	}
	return nullptr;
}

UStruct::~UStruct()
{
	FField* Field = ChildProperties;
	while (Field)
	{
		// Next lives inside the field about to be freed, so it is read before the delete. The
		// struct owns this chain; the UField chain in Children is not deleted here, as those are
		// objects with their own lifetime.
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	// Null is nobody's base, while a struct counts as a child of itself.
	if (SomeBase == nullptr)
	{
		return false;
	}
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	// The struct's own properties are searched before those of its supers, so a redeclared name
	// finds the most derived property.
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		for (FField* Field = Struct->ChildProperties; Field; Field = Field->Next)
		{
			if (Field->GetFName() == InName && Field->IsA(FProperty::StaticClass()))
			{
				return static_cast<FProperty*>(Field);
			}
		}
	}
	return nullptr;
}

void UStruct::AddCppProperty(FProperty* Property)
{
	// Appending at the tail keeps the properties in the order they were added, without walking the
	// chain.
	if (LastChildProperty)
	{
		LastChildProperty->Next = Property;
	}
	else
	{
		ChildProperties = Property;
	}
	LastChildProperty = Property;
	// Minus one means not yet known, so the next ContainsObjectReference call works out the answer
	// again with the new property included.
	CachedContainsReferences = -1;
}

void UStruct::AddChildField(UField* Field)
{
	if (LastChild)
	{
		LastChild->Next = Field;
	}
	else
	{
		Children = Field;
	}
	LastChild = Field;
}

void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	// Zeroing the whole block first also gives a defined value to padding and to bytes that no
	// property describes.
	FMemory::Memzero(Dest, (SIZE_T)PropertiesSize * (SIZE_T)ArrayDim);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Elements lie PropertiesSize bytes apart: with a size of 24, element 2 starts at byte 48.
		uint8* Element = static_cast<uint8*>(Dest) + Index * PropertiesSize;
		for (TFieldIterator<FProperty> It(this); It; ++It)
		{
			It->InitializeValue_InContainer(Element);
		}
	}
}

void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * PropertiesSize;
		for (TFieldIterator<FProperty> It(this); It; ++It)
		{
			It->DestroyValue_InContainer(Element);
		}
	}
}

bool UStruct::ContainsObjectReference() const
{
	// The cache has three states: negative for unknown, 0 for no and 1 for yes. The collector asks
	// this for each object it scans, so the property walk is worth doing once.
	if (CachedContainsReferences < 0)
	{
		bool bContains = false;
		for (TFieldIterator<FProperty> It(this); It && !bContains; ++It)
		{
			bContains = It->ContainsObjectReference();
		}
		CachedContainsReferences = bContains ? 1 : 0;
	}
	return CachedContainsReferences == 1;
}

void UStruct::CollectReferences(void* Data, FReferenceCollector& Collector, const UObject* Referencer) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		FProperty* Property = *It;
		if (!Property->ContainsObjectReference())
		{
			continue;
		}
		// A property declared as a fixed array holds ArrayDim values side by side, and each of
		// them may refer to an object.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			Property->CollectReferences(Property->ContainerPtrToValuePtr<void>(Data, Index), Collector, Referencer);
		}
	}
}

UScriptStruct::~UScriptStruct()
{
	delete CppStructOps;
}

void UScriptStruct::SetCppStructOps(ICppStructOps* InOps)
{
	// The struct takes ownership of InOps and frees the ones it had. Size and alignment then come
	// from the C++ type; passing null leaves both as they were.
	delete CppStructOps;
	CppStructOps = InOps;
	if (InOps)
	{
		PropertiesSize = InOps->GetSize();
		MinAlignment = InOps->GetAlignment();
	}
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (CppStructOps == nullptr)
	{
		UStruct::InitializeStruct(Dest, ArrayDim);
		return;
	}
	// Nothing is zeroed on this path: Construct receives the memory as the caller left it.
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Construct(static_cast<uint8*>(Dest) + Index * PropertiesSize);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (CppStructOps == nullptr)
	{
		UStruct::DestroyStruct(Dest, ArrayDim);
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Destruct(static_cast<uint8*>(Dest) + Index * PropertiesSize);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	// Copy may decline by returning false, and then the values are copied property by property.
	// Dest must already hold constructed values in that case, as they are assigned over.
	if (CppStructOps && CppStructOps->Copy(Dest, Src, ArrayDim))
	{
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* DestElement = static_cast<uint8*>(Dest) + Index * PropertiesSize;
		const uint8* SrcElement = static_cast<const uint8*>(Src) + Index * PropertiesSize;
		for (TFieldIterator<FProperty> It(this); It; ++It)
		{
			It->CopyCompleteValue_InContainer(DestElement, SrcElement);
		}
	}
}

void UScriptStruct::ClearScriptStruct(void* Dest, int32 ArrayDim) const
{
	// The old values must be destroyed first, because initializing over them would lose whatever
	// they own. Dest therefore has to hold live values on entry.
	DestroyStruct(Dest, ArrayDim);
	InitializeStruct(Dest, ArrayDim);
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	if (CppStructOps && CppStructOps->HasIdentical())
	{
		bool bResult = false;
		// The return value says whether the comparison was carried out, and bResult holds its
		// outcome. When it was not, the properties decide.
		if (CppStructOps->Identical(A, B, PortFlags, bResult))
		{
			return bResult;
		}
	}
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			if (!It->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}

FString UScriptStruct::GetStructCPPName() const
{
	return FString(TEXT("F")) + GetName();
}

UClass* UClass::GetSuperClass() const
{
	return static_cast<UClass*>(GetSuperStruct());
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (ClassDefaultObject == nullptr && bCreateIfNeeded)
	{
		// Creation is put off until somebody asks, which is why a const method has to cast
		// constness away here.
		const_cast<UClass*>(this)->CreateDefaultObject();
	}
	return ClassDefaultObject;
}

UObject* UClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	if (UClass* Super = GetSuperClass())
	{
		// The super's default object has to exist before this one is built. Creating it can run
		// code that asks for this class's default object as well, hence the second check below.
		Super->GetDefaultObject();
	}
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	FStaticConstructObjectParameters Params(this);
	Params.Outer = GetOuter();
	Params.Name = GetDefaultObjectName();
	Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
	UObject* Created = StaticConstructObject_Internal(Params);
	if (Created)
	{
		// Membership of the root set keeps the default object alive when nothing refers to it.
		Created->AddToRoot();
	}
	return Created;
}

FName UClass::GetDefaultObjectName() const
{
	// A class named Actor gets the default object name Default__Actor.
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		// The nearest class wins, so an override hides the super's function. With ExcludeSuper the
		// loop ends after this class's own map.
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	// Adding a name that is already in the map replaces the function stored for it.
	FuncMap.Add(FuncName, Function);
}

void UClass::CallAddReferencedObjects(UObject* Object, FReferenceCollector& Collector) const
{
	if (ClassAddReferencedObjects)
	{
		ClassAddReferencedObjects(Object, Collector);
	}
}

void UFunction::Invoke(UObject* Obj, void* Parms) const
{
	// Without a native function or an object the call does nothing, and Parms stays as the caller
	// filled it.
	if (Func && Obj)
	{
		Func(Obj, Parms);
	}
}

FProperty* UFunction::GetReturnProperty() const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return *It;
		}
	}
	return nullptr;
}

UClass* UFunction::GetOuterUClass() const
{
	UObject* Outer = GetOuter();
	// A delegate signature has a package as its outer, so it yields null here.
	return Outer && Outer->IsA(UClass::StaticClass()) ? static_cast<UClass*>(Outer) : nullptr;
}

bool UFunction::IsSignatureCompatibleWith(const UFunction* OtherFunction) const
{
	if (OtherFunction == nullptr)
	{
		return false;
	}
	TFieldIterator<FProperty> Mine(this);
	TFieldIterator<FProperty> Theirs(OtherFunction);
	for (; Mine && Theirs; ++Mine, ++Theirs)
	{
		// Parameters are compared in pairs by type, size and offset, which decide whether one
		// parameter block fits both functions. Names and flags play no part.
		if (Mine->GetClass() != Theirs->GetClass() || Mine->ElementSize != Theirs->ElementSize || Mine->GetOffset_ForInternal() != Theirs->GetOffset_ForInternal())
		{
			return false;
		}
	}
	// Both lists must run out together: two parameters against three that start alike are not
	// compatible.
	return !Mine && !Theirs;
}
