#pragma once

#include <string>

namespace Engine {

// How the navigation mesh of one agent type is built: the agent's size, the step it climbs and the
// slope it walks, and the grid the geometry is sampled on. Distances in metres, the slope in degrees.
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;
    float agentSlope = 45.0f;
    // Horizontal cell size; the vertical one is half of it.
    float voxelSize = 0.5f / 3.0f;
    // Cells per tile side; the mesh is rebuilt tile by tile when obstacles cut it.
    int tileSize = 64;
    // Regions smaller than this (in square metres) are dropped.
    float minRegionArea = 2.0f;
};

} // namespace Engine
