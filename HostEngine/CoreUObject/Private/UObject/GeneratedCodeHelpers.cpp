/*
 * Turns the tables and callbacks of generated code into live reflection objects. Package
 * registrars link themselves into a list, and the construct functions create a class, struct, enum
 * or delegate signature inside its script package. A construct function stores its result in the
 * caller's Out pointer before adding members, so members that refer back to the type find it. For
 * functions the order is AddFunction or ConstructDelegateSignature, then the parameters, then
 * FinishFunction, which sums them up.
 */
#include "UObject/GeneratedCppIncludes.h"

#include "ObjectSystem.h"
#include "HAL/UnrealMemory.h"

namespace UE4CodeGen_Private
{
	namespace
	{
		// Zero-initialised before any constructor runs, so registrars of every module may link in at load time.
		FPackageRegistrar* GFirstRegistrar = nullptr;
		// Kept so that a new registrar is appended in constant time and the list stays in
		// construction order.
		FPackageRegistrar* GLastRegistrar = nullptr;

		// A bitfield member has no address or offset of its own, so its place is looked for in a
		// scratch instance. This covers the struct's own properties and not those of its super.
		void LocateStructBitfields(UScriptStruct* Struct)
		{
			bool bHasBitfields = false;
			for (FField* Field = Struct->ChildProperties; Field && !bHasBitfields; Field = Field->Next)
			{
				const FBoolProperty* Bool = CastField<FBoolProperty>(Field);
				bHasBitfields = Bool && Bool->IsBitfield();
			}
			// The instance must be laid out and constructed by the C++ type itself, which takes
			// the struct ops.
			if (!bHasBitfields || Struct->GetCppStructOps() == nullptr)
			{
				return;
			}
			void* Instance = FMemory::MallocZeroed((SIZE_T)Struct->GetPropertiesSize(), (uint32)Struct->GetMinAlignment());
			Struct->InitializeStruct(Instance);
			for (FField* Field = Struct->ChildProperties; Field; Field = Field->Next)
			{
				FBoolProperty* Bool = CastField<FBoolProperty>(Field);
				if (Bool && Bool->IsBitfield())
				{
					Bool->LocateBitfield(Instance, Struct->GetPropertiesSize());
				}
			}
			Struct->DestroyStruct(Instance);
			FMemory::Free(Instance);
		}
	}

	FPackageRegistrar::FPackageRegistrar(const TCHAR* InPackageName, const FClassConstructFn* InClasses, int32 InNumClasses, const FStructConstructFn* InStructs, int32 InNumStructs,
		const FEnumConstructFn* InEnums, int32 InNumEnums, const FFunctionConstructFn* InDelegates, int32 InNumDelegates)
		: PackageName(InPackageName)
		, Classes(InClasses)
		, NumClasses(InNumClasses)
		, Structs(InStructs)
		, NumStructs(InNumStructs)
		, Enums(InEnums)
		, NumEnums(InNumEnums)
		, Delegates(InDelegates)
		, NumDelegates(InNumDelegates)
	{
		// The registrar links itself in by address and keeps the array pointers it was given, so
		// it and those arrays have to outlive the use of the list.
		if (GLastRegistrar)
		{
			GLastRegistrar->Next = this;
		}
		else
		{
			GFirstRegistrar = this;
		}
		GLastRegistrar = this;
	}

	FPackageRegistrar* FPackageRegistrar::GetFirst()
	{
		return GFirstRegistrar;
	}

	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		FHostObjectSystem& System = FHostObjectSystem::Get();
		System.EnsureBootstrapped();
		// The super is built first because flags, config name and ClassWithin are taken from it
		// below.
		UClass* Super = Params.SuperClass ? Params.SuperClass() : nullptr;
		if (OutClass)
		{
			// Building the super class already built this one (the super refers to it).
			return;
		}
		UPackage* Package = System.FindOrCreateScriptPackage(Params.PackageName);
		UClass* Class = System.NewReflectionObject<UClass>(UClass::StaticClass(), Package, FName(Params.Name));
		// Published before the properties and functions are added: code they run can ask for this
		// class again, and the check above then stops a second build.
		OutClass = Class;
		Class->SetSuperStruct(Super);
		// Of the super's flags, just those in CLASS_ScriptInherit are passed down.
		Class->ClassFlags = (EClassFlags)Params.ClassFlags | CLASS_Native | (Super ? (Super->ClassFlags & CLASS_ScriptInherit) : CLASS_None);
		// The class's own config name comes first, then the super's, and a class with neither uses
		// Engine.
		Class->ClassConfigName = Params.ConfigName ? FName(Params.ConfigName) : (Super ? Super->ClassConfigName : FName(TEXT("Engine")));
		Class->ClassWithin = Super ? Super->ClassWithin : UObject::StaticClass();
		Class->ClassConstructor = Params.Constructor;
		Class->ClassAddReferencedObjects = Params.AddReferencedObjects;
		Class->SetPropertiesSize(Params.Size);
		Class->SetMinAlignment(Params.Alignment);
		if (Params.AddProperties)
		{
			Params.AddProperties(Class);
		}
		if (Params.AddFunctions)
		{
			Params.AddFunctions(Class);
		}
		// Set last, so the flag appears once properties and functions are in place.
		Class->ClassFlags |= CLASS_Constructed;
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const TCHAR* PackageName, const TCHAR* Name, UScriptStruct* (*SuperStruct)(), UScriptStruct::ICppStructOps* Ops, void (*AddProperties)(UScriptStruct*))
	{
		FHostObjectSystem& System = FHostObjectSystem::Get();
		System.EnsureBootstrapped();
		UScriptStruct* Super = SuperStruct ? SuperStruct() : nullptr;
		if (OutStruct)
		{
			// This function owns Ops from the moment it is called. Normally the struct takes them
			// over, but here no struct will, so they are freed.
			delete Ops;
			return;
		}
		UPackage* Package = System.FindOrCreateScriptPackage(PackageName);
		UScriptStruct* Struct = System.NewReflectionObject<UScriptStruct>(UScriptStruct::StaticClass(), Package, FName(Name));
		OutStruct = Struct;
		Struct->SetSuperStruct(Super);
		// This also sets size and alignment, which LocateStructBitfields needs for its allocation.
		Struct->SetCppStructOps(Ops);
		Struct->StructFlags = STRUCT_Native;
		if (AddProperties)
		{
			AddProperties(Struct);
		}
		// Has to follow AddProperties, since it searches the properties that call has added.
		LocateStructBitfields(Struct);
	}

	void ConstructUEnum(UEnum*& OutEnum, const TCHAR* PackageName, const TCHAR* Name, UEnum::ECppForm CppForm, const FEnumeratorParam* Enumerators, int32 NumEnumerators)
	{
		FHostObjectSystem& System = FHostObjectSystem::Get();
		UPackage* Package = System.FindOrCreateScriptPackage(PackageName);
		UEnum* Enum = System.NewReflectionObject<UEnum>(UEnum::StaticClass(), Package, FName(Name));
		// There is no test for an enum that is already built, so the caller must make sure to call
		// this once per enum.
		OutEnum = Enum;
		Enum->CppType = Name;
		TArray<TPair<FName, int64>> Names;
		TArray<FString> DisplayNames;
		for (int32 Index = 0; Index < NumEnumerators; ++Index)
		{
			Names.Add(TPair<FName, int64>(FName(Enumerators[Index].Name), Enumerators[Index].Value));
			// A missing display name is stored as an empty string to keep both arrays in step. The
			// enum then shows the enumerator's name instead.
			DisplayNames.Add(Enumerators[Index].DisplayName ? FString(Enumerators[Index].DisplayName) : FString());
		}
		// The last argument asks for a _MAX entry if the enumerators do not contain one.
		Enum->SetEnums(Names, CppForm, DisplayNames, true);
	}

	UFunction* ConstructDelegateSignature(UFunction*& OutFunction, const TCHAR* PackageName, const TCHAR* Name, EFunctionFlags Flags, int32 ParmsSize)
	{
		FHostObjectSystem& System = FHostObjectSystem::Get();
		UPackage* Package = System.FindOrCreateScriptPackage(PackageName);
		// The outer is the package and not a class, and no native function is set: the object
		// describes parameters and is not meant to be invoked.
		UDelegateFunction* Function = System.NewReflectionObject<UDelegateFunction>(UDelegateFunction::StaticClass(), Package, FName(Name));
		OutFunction = Function;
		Function->FunctionFlags = Flags;
		Function->ParmsSize = (uint16)ParmsSize;
		Function->SetPropertiesSize(ParmsSize);
		return Function;
	}

	UFunction* AddFunction(UClass* Class, const TCHAR* Name, EFunctionFlags Flags, FNativeFuncPtr NativeFunc, int32 ParmsSize)
	{
		UFunction* Function = FHostObjectSystem::Get().NewReflectionObject<UFunction>(UFunction::StaticClass(), Class, FName(Name));
		Function->FunctionFlags = Flags;
		Function->SetNativeFunc(NativeFunc);
		Function->ParmsSize = (uint16)ParmsSize;
		// A function is a struct whose instance is its parameter block, so the block's size is
		// also the struct's size.
		Function->SetPropertiesSize(ParmsSize);
		Class->AddChildField(Function);
		// The child list keeps the functions in order, while the map is what FindFunctionByName
		// searches; a function missing from the map would not be found by name.
		Class->AddFunctionToFunctionMap(Function, Function->GetFName());
		return Function;
	}

	// Call this after the last parameter has been added, because the count, return offset and
	// alignment are taken from the property list.
	void FinishFunction(UFunction* Function)
	{
		int32 NumParms = 0;
		int32 Alignment = 1;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Parm))
			{
				++NumParms;
			}
			if (It->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				// Without a return parameter the offset keeps the value it had.
				Function->ReturnValueOffset = (uint16)It->GetOffset_ForInternal();
			}
			// The block needs the strictest alignment among its properties: 4, 8 and 1 give 8, and
			// an empty list gives 1.
			Alignment = It->GetMinAlignment() > Alignment ? It->GetMinAlignment() : Alignment;
		}
		Function->NumParms = (uint8)NumParms;
		Function->SetMinAlignment(Alignment);
	}

	void AddPropertyToStruct(UStruct* Owner, FProperty* Property, const TCHAR* RepNotify)
	{
		if (RepNotify)
		{
			Property->RepNotifyFunc = FName(RepNotify);
		}
		// From here on the struct owns the property and deletes it in its destructor.
		Owner->AddCppProperty(Property);
	}

	void AddBitfieldProperty(UStruct* Owner, const TCHAR* Name, EPropertyFlags Flags, const TCHAR* RepNotify, FBoolProperty::FGetBitFn GetBit, FBoolProperty::FSetBitFn SetBit)
	{
		// The bit is read and written through the two functions, as C++ allows no pointer to a
		// bitfield.
		AddPropertyToStruct(Owner, new FBoolProperty(FFieldVariant(Owner), FName(Name), Flags, GetBit, SetBit), RepNotify);
	}
}
