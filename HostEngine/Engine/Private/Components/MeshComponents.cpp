/*
 * Constructs the mesh components and the static mesh asset, and lets a static mesh component swap
 * its mesh.
 */
#include "Components/MeshComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Static meshes take no part in overlaps until this is switched on, since CanOverlapWith needs
	// it on both sides.
	SetGenerateOverlapEvents(false);
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	// False means nothing changed. Null is accepted and clears the mesh.
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	return true;
}

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UStaticMesh::UStaticMesh(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
