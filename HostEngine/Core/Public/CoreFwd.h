#pragma once

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"

class FName;
class FText;
class FString;
class UObject;
class UClass;
class UObjectBase;
struct FVector;
struct FVector2D;
struct FRotator;
struct FQuat;
struct FTransform;
struct FLinearColor;
struct FColor;
struct FBox2D;
struct FIntPoint;
struct FMatrix;
class IModuleInterface;
class FModuleManager;
