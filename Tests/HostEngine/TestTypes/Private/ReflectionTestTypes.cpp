/*
 * Sets constructor defaults and lets derived owners steer what their base constructs. They adjust
 * the object initializer before handing it to Super, whose constructor then creates its subobjects
 * under fixed names.
 */
#include "ReflectionTestTypes.h"

UReflectionTestObject::UReflectionTestObject()
	: bBitA(false)
	, bBitB(true)
{
	Triple[0] = 1;
	Triple[1] = 2;
	Triple[2] = 3;
}

void UReflectionTestObject::OnRep_Title()
{
}

UReflectionTestOwner::UReflectionTestOwner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Component = ObjectInitializer.CreateDefaultSubobject<UReflectionTestObject>(this, TEXT("Component"));
	OptionalComponent = CreateOptionalDefaultSubobject<UReflectionTestObject>(TEXT("OptionalComponent"));
}

UReflectionTestDerivedOwner::UReflectionTestDerivedOwner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UReflectionTestSubObject>(TEXT("Component")))
{
}

UReflectionTestSparseOwner::UReflectionTestSparseOwner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.DoNotCreateDefaultSubobject(TEXT("Component")).DoNotCreateDefaultSubobject(TEXT("OptionalComponent")))
{
}

UReflectionTestSettings::UReflectionTestSettings()
{
	bConstructed = true;
}

void UReflectionTestSettings::PostInitProperties()
{
	Super::PostInitProperties();
	// Runs after the constructor, so a set flag shows that initialisation went past construction.
	bPostInitPropertiesCalled = true;
}
