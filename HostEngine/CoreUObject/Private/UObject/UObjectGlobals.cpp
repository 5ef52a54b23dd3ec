#include "UObject/UObjectGlobals.h"

#include "ObjectSystem.h"
#include "HAL/UnrealMemory.h"
#include "UObject/Class.h"
#include "UObject/HostAssetRegistry.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

FObjectInitializer::FObjectInitializer(UObject* InObj, const FStaticConstructObjectParameters& Params)
	: Obj(InObj)
	, Class(const_cast<UClass*>(Params.Class))
	, Outer(Params.Outer)
	, Name(Params.Name)
	, Flags(Params.SetFlags)
	, Template(Params.Template)
{
	FHostObjectSystem::PushInitializer(this);
}

FObjectInitializer::~FObjectInitializer()
{
	FHostObjectSystem::PopInitializer(this);
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Top = FHostObjectSystem::TopInitializer();
	checkf(Top, TEXT("Objects can only be constructed by NewObject"));
	return *Top;
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* InClass) const
{
	SubobjectClassOverrides.Add(SubobjectName, InClass);
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	SuppressedSubobjects.Add(SubobjectName);
	return *this;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	if (InOuter == nullptr || ReturnType == nullptr || ClassToCreateByDefault == nullptr)
	{
		return nullptr;
	}
	if (!bIsRequired && SuppressedSubobjects.Contains(SubobjectName))
	{
		return nullptr;
	}
	UClass* ClassToCreate = ClassToCreateByDefault;
	if (UClass* const* Override = SubobjectClassOverrides.Find(SubobjectName))
	{
		if (*Override && (*Override)->IsChildOf(ReturnType))
		{
			ClassToCreate = *Override;
		}
	}
	if (ClassToCreate->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	EObjectFlags SubobjectFlags = (InOuter->GetFlags() & (RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient)) | RF_DefaultSubObject;
	if (InOuter->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		SubobjectFlags |= RF_Transient;
	}
	FStaticConstructObjectParameters Params(ClassToCreate);
	Params.Outer = InOuter;
	Params.Name = SubobjectName;
	Params.SetFlags = SubobjectFlags;
	return StaticConstructObject_Internal(Params);
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	const FString Base = BaseName.IsNone() ? (Class ? Class->GetName() : FString(TEXT("Object"))) : BaseName.ToString();
	UClass* CounterClass = const_cast<UClass*>(Class);
	int32 LocalCounter = 0;
	for (;;)
	{
		const int32 Number = CounterClass ? CounterClass->ClassUnique++ : LocalCounter++;
		const FName Candidate(*FString::Printf(TEXT("%s_%d"), *Base, Number));
		if (FHostObjectSystem::Get().FindInHash(Outer, Candidate) == nullptr)
		{
			return Candidate;
		}
	}
}

namespace
{
	// Gives a new object the values its archetype already has: config values from the class default object (or,
	// for a class default object, those of the super class), or everything from an explicit template.
	void InitPropertiesFromArchetype(UObject* Object, UClass* Class, UObject* Template, bool bIsCDO)
	{
		if (Template && Template->IsA(Class))
		{
			for (TFieldIterator<FProperty> It(Class); It; ++It)
			{
				It->CopyCompleteValue_InContainer(Object, Template);
			}
			return;
		}
		UClass* ArchetypeClass = bIsCDO ? Class->GetSuperClass() : Class;
		UObject* Archetype = ArchetypeClass ? ArchetypeClass->GetDefaultObject(false) : nullptr;
		if (Archetype == nullptr || Archetype == Object)
		{
			return;
		}
		for (TFieldIterator<FProperty> It(ArchetypeClass); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Config))
			{
				It->CopyCompleteValue_InContainer(Object, Archetype);
			}
		}
	}

	void LocateClassBitfields(UObject* ClassDefaultObject, UClass* Class)
	{
		for (FField* Field = Class->ChildProperties; Field; Field = Field->Next)
		{
			FBoolProperty* Bool = CastField<FBoolProperty>(Field);
			if (Bool && Bool->IsBitfield() && !Bool->IsLocated())
			{
				Bool->LocateBitfield(ClassDefaultObject, Class->GetPropertiesSize());
			}
		}
	}
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	if (Class == nullptr || Class->ClassConstructor == nullptr)
	{
		return nullptr;
	}
	const bool bIsCDO = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	if (!bIsCDO && Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	if (!bIsCDO && !Class->HasAnyClassFlags(CLASS_Intrinsic))
	{
		Class->GetDefaultObject();
	}
	const bool bIsPackage = Class->IsChildOf(UPackage::StaticClass());
	UObject* Outer = Params.Outer ? Params.Outer : (bIsPackage ? nullptr : (UObject*)GetTransientPackage());
	FName Name = Params.Name;
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Outer, Class);
	}
	else if (FHostObjectSystem::Get().FindInHash(Outer, Name))
	{
		Name = MakeUniqueObjectName(Outer, Class, Name);
	}

	void* Memory = FMemory::MallocZeroed((SIZE_T)Class->GetPropertiesSize(), (uint32)Class->GetMinAlignment());
	UObject* Object = static_cast<UObject*>(Memory);
	if (bIsCDO)
	{
		Class->ClassDefaultObject = Object;
	}
	{
		FStaticConstructObjectParameters Resolved(Params);
		Resolved.Outer = Outer;
		Resolved.Name = Name;
		FObjectInitializer Initializer(Object, Resolved);
		Class->ClassConstructor(Initializer);
	}
	if (bIsCDO)
	{
		LocateClassBitfields(Object, Class);
	}
	InitPropertiesFromArchetype(Object, Class, Params.Template, bIsCDO);
	if (bIsCDO && Class->HasAnyClassFlags(CLASS_Config))
	{
		Object->LoadConfig();
	}
	Object->PostInitProperties();
	return Object;
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (TransientPackage == nullptr)
	{
		TransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}
	return NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(PackageName), RF_Public);
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	FHostObjectSystem::Get().EnsureBootstrapped();
	UObject* Found = FHostObjectSystem::Get().FindInHash(InOuter, FName(PackageName));
	return Found && Found->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Found) : nullptr;
}

bool IsChildOfClass_Internal(const UClass* Parent, const UClass* Child)
{
	return Parent && Child && Child->IsChildOf(Parent);
}

UObject* GetDefaultObject_Internal(const UClass* Class)
{
	return Class ? Class->GetDefaultObject() : nullptr;
}

bool IsObjectA_Internal(const UObject* Object, const UClass* Class)
{
	return Object && Object->IsA(Class);
}

namespace
{
	// "Class'/Game/A.A'" and "/Game/A.A" name the same object.
	FString StripExportQuotes(const FString& Path)
	{
		int32 Quote = INDEX_NONE;
		if (Path.EndsWith(TEXT("'")) && Path.FindChar(TEXT('\''), Quote) && Quote < Path.Len() - 1)
		{
			return Path.Mid(Quote + 1, Path.Len() - Quote - 2);
		}
		return Path;
	}

	bool ClassMatches(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		if (Object == nullptr)
		{
			return false;
		}
		if (Class == nullptr)
		{
			return true;
		}
		return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
	}

	// Splits "/Script/Module.Outer:Inner.Leaf" into its package and the names below it.
	void SplitObjectPath(const FString& Path, FString& OutPackage, TArray<FString>& OutSegments)
	{
		OutSegments.Reset();
		int32 Start = 0;
		int32 Index = 0;
		bool bInPackage = true;
		for (; Index < Path.Len(); ++Index)
		{
			const TCHAR Char = Path[Index];
			if (Char == TEXT('.') || Char == TEXT(':'))
			{
				const FString Part = Path.Mid(Start, Index - Start);
				if (bInPackage)
				{
					OutPackage = Part;
					bInPackage = false;
				}
				else
				{
					OutSegments.Add(Part);
				}
				Start = Index + 1;
			}
		}
		const FString Last = Path.Mid(Start);
		if (bInPackage)
		{
			OutPackage = Last;
		}
		else
		{
			OutSegments.Add(Last);
		}
	}

	UObject* FindByPath(const FString& Path)
	{
		FString PackageName;
		TArray<FString> Segments;
		SplitObjectPath(Path, PackageName, Segments);
		if (PackageName.StartsWith(TEXT("/Script/")))
		{
			FHostObjectSystem::Get().ConstructRegisteredTypes(PackageName);
		}
		UObject* Current = FHostObjectSystem::Get().FindInHash(nullptr, FName(*PackageName));
		for (const FString& Segment : Segments)
		{
			if (Current == nullptr)
			{
				return nullptr;
			}
			Current = FHostObjectSystem::Get().FindInHash(Current, FName(*Segment));
		}
		return Current;
	}

	UObject* FindByShortName(UClass* Class, FName Name, bool bExactClass)
	{
		FHostObjectSystem::Get().ConstructAllRegisteredTypes();
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			if (Item && Item->Object && !Item->IsUnreachable() && Item->Object->GetFName() == Name && ClassMatches(Item->Object, Class, bExactClass))
			{
				return Item->Object;
			}
		}
		return nullptr;
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass)
{
	FHostObjectSystem::Get().EnsureBootstrapped();
	UObject* Found = FHostObjectSystem::Get().FindInHash(InOuter, InName);
	return ClassMatches(Found, Class, bExactClass) ? Found : nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	FHostObjectSystem::Get().EnsureBootstrapped();
	if (Name == nullptr || *Name == 0)
	{
		return nullptr;
	}
	const FString Path = StripExportQuotes(FString(Name));
	if (Path == TEXT("None"))
	{
		return nullptr;
	}
	UObject* Found = nullptr;
	if (InOuter)
	{
		Found = InOuter;
		FString Package;
		TArray<FString> Segments;
		SplitObjectPath(Path, Package, Segments);
		Segments.Insert(Package, 0);
		for (const FString& Segment : Segments)
		{
			Found = Found ? FHostObjectSystem::Get().FindInHash(Found, FName(*Segment)) : nullptr;
		}
	}
	else if (Path.StartsWith(TEXT("/")))
	{
		Found = FindByPath(Path);
		if (Found == nullptr)
		{
			Found = FHostAssetRegistry::Get().Find(Path);
		}
	}
	else
	{
		Found = FindByShortName(Class, FName(*Path), bExactClass);
	}
	return ClassMatches(Found, Class, bExactClass) ? Found : nullptr;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, void* Sandbox, bool bAllowObjectReconciliation, void* InstancingContext)
{
	(void)Filename;
	(void)LoadFlags;
	(void)Sandbox;
	(void)bAllowObjectReconciliation;
	(void)InstancingContext;
	if (Name == nullptr)
	{
		return nullptr;
	}
	if (InOuter == nullptr)
	{
		UObject* Registered = FHostAssetRegistry::Get().Find(StripExportQuotes(FString(Name)));
		if (ClassMatches(Registered, Class, false))
		{
			return Registered;
		}
	}
	return StaticFindObject(Class, InOuter, Name, false);
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, void* Sandbox)
{
	UObject* Loaded = StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags, Sandbox);
	UClass* Class = static_cast<UClass*>(Loaded);
	if (Class == nullptr || (BaseClass && !Class->IsChildOf(BaseClass)))
	{
		return nullptr;
	}
	return Class;
}
