/*
 * Mirrors the engine's colliders in a Bullet collision world and answers ray, overlap, sweep,
 * closest-point and penetration queries from it, without simulating motion. Each added collider
 * gets an Entry holding its Bullet object and shape; stale poses and property changes are queued,
 * and Sync, hooked to the fixed step, works off the queues through Update. Raycast, Overlap and
 * Sweep read the world as last synced, so a caller needing fresh poses must sync first, while the
 * calls naming a collider update its entry themselves. Boxes, spheres and capsules can go to
 * ExactShapes; the rest is left to Bullet.
 */
#include "Physics/PhysicsWorld.h"
#include "Physics/ExactShapes.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

namespace Engine {

namespace {

btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// The casts matter when Bullet is built with double-precision scalars, where a braced float
// initialiser would refuse to narrow.
Vector3 Vec(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

// Rays start this close past their origin, so a ray from inside a shape does not report it.
constexpr float START_EPSILON = 1e-5f;

// The collider's shape placed at `pose` as a solid the exact answers take; false for a mesh.
bool SolidOf(const btCollisionShape& shape, const btTransform& pose, ExactShapes::Solid& solid) {
    using Core = ExactShapes::Solid::Core;
    // The pose's basis is a pure rotation here, because scale is baked into the shape. Its columns
    // are therefore the shape's local axes in world space, each of unit length.
    const btMatrix3x3& basis = pose.getBasis();
    // Both ends start at the centre. That is already right for a box or a sphere, and the capsule
    // case overwrites them.
    solid.a = solid.b = Vec(pose.getOrigin());
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const auto& box = static_cast<const btBoxShape&>(shape);
        solid.core = Core::Box;
        // Bullet stores a box's extents less its margin. The boxes built in this code have their
        // margin set to zero, so this is the full half size.
        solid.half = Vec(box.getHalfExtentsWithoutMargin());
        for (int i = 0; i < 3; ++i)
            solid.axes[i] = Vec(basis.getColumn(i));
        return true;
    }
    case SPHERE_SHAPE_PROXYTYPE:
        solid.core = Core::Point;
        solid.radius = static_cast<float>(static_cast<const btSphereShape&>(shape).getRadius());
        return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // The half height covers the cylinder part and leaves out the caps. A capsule along y at
        // the origin with radius 1 and a cylinder of 4 gives the segment from (0,-2,0) to (0,2,0),
        // and the radius adds the caps for a total length of 6.
        const btVector3 half = basis.getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        solid.core = Core::Segment;
        solid.a = Vec(pose.getOrigin() - half);
        solid.b = Vec(pose.getOrigin() + half);
        solid.radius = static_cast<float>(capsule.getRadius());
        return true;
    }
    // Convex hulls and triangle meshes end up here, and callers fall back to Bullet for them.
    default:
        return false;
    }
}

// Turns an exact answer into the public hit record. The triangle index, barycentric and texture
// fields keep their defaults, since these shapes have no triangles.
RaycastHit ExactHit(const ExactShapes::Hit& exact, const Collider& collider) {
    RaycastHit hit;
    hit.point = exact.point;
    hit.normal = exact.normal;
    hit.distance = exact.distance;
    hit.colliderInstanceID = collider.GetInstanceID();
    return hit;
}

} // namespace

// The Bullet state and the bookkeeping around it. Members are built in the order they are
// declared, and the dispatcher, broadphase and world each take pointers to members above them, so
// that order must stay.
struct PhysicsWorld::Impl {
    // One collider's mirror. It lives on the heap behind a unique_ptr because its address is
    // handed out: to the Bullet object's user pointer, to byTransform and to meshEntries. All
    // three uses must end before the entry is freed.
    struct Entry {
        Collider* collider = nullptr;
        std::weak_ptr<Collider> handle;
        std::unique_ptr<btCollisionObject> object;
        std::unique_ptr<btCollisionShape> shape;
        // Triangle data a mesh shape reads in place.
        std::vector<float> vertices;
        // For a triangle mesh, Bullet keeps raw pointers into this buffer and into the vertices,
        // so neither may be resized while the shape exists. Rebuild drops the shape before it
        // refills them.
        std::vector<int> indices;
        std::vector<Vector2> uv;
        std::unique_ptr<btTriangleIndexVertexArray> triangles;
        // The transform this entry is filed under in byTransform. Follow is the one place that
        // changes it, which keeps the two in step.
        const Transform* transform = nullptr;
        bool isMesh = false;
        Vector3 center;
        // The local-to-world matrix at the last update. Update compares against it to detect
        // movement, and the raycast uses it to put mesh corners into world space.
        Matrix4x4 pose;
        int layer = -1;
        // The versions start at the largest value, so a fresh entry does not look up to date by
        // accident.
        uint64_t shapeVersion = ~uint64_t(0);
        uint64_t meshVersion = ~uint64_t(0);
        const Mesh* mesh = nullptr;
        // Tells whether the object is registered with Bullet's world. An entry may exist without
        // being in it, for example a mesh collider with no mesh.
        bool inWorld = false;
        // Queued in `moved` since its transform's pose went stale.
        bool moved = false;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // The world only answers queries, which walk the broadphase's trees: it keeps no overlapping pairs,
    // which would cost each added or moved collider a search and each removed one a pass over all pairs.
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    // Owns the entries. It is declared after the world and so destroyed before it, which is why
    // the destructor detaches the objects first.
    std::unordered_map<const Collider*, std::unique_ptr<Entry>> entries;
    // Weak handles, so that looking up an id does not keep a collider alive.
    std::unordered_map<int, std::weak_ptr<Collider>> byId;
    std::vector<const Collider*> changed;
    // The colliders whose transform's pose went stale since they were last brought up to date, and the
    // entries by the transform they follow: a sync visits only what moved. A queued collider that has left
    // is skipped by its missing entry.
    std::vector<const Collider*> moved;
    std::unordered_map<const Transform*, std::vector<Entry*>> byTransform;
    // Mesh colliders also follow edits of their mesh, which tell nobody.
    std::set<Entry*> meshEntries;
    // The player loop hook that runs Sync, or negative while none is installed. Add installs it
    // with the first collider and Remove takes it away with the last.
    int hook = -1;

    void Rebuild(Entry& e);
    void Update(Entry& e, bool force);
    void Follow(Entry& e, const Transform* transform);
    void OnPoseStale(const Transform& transform);

    // Whether a query with this filter sees the entry's collider: its object's layer as it is now (a
    // layer change counts at once, as in the engine) and its trigger flag.
    static bool Accepts(const Entry* e, const Filter& filter) {
        // Every entry reaching a query came from a user pointer, so null, a destroyed collider and
        // one outside the world are ruled out before the collider is read.
        if (!e || !Object::IsAlive(e->collider) || !e->inWorld)
            return false;
        if (e->collider->get_isTrigger() && !filter.hitTriggers)
            return false;
        const GameObject* owner = e->collider->GetOwner();
        // The mask holds one bit per layer: layer 3 passes when bit 3 is set, as in mask 8, where
        // 8 >> 3 is 1. The cast to unsigned makes the shift fill with zeros, so mask -1 accepts
        // layers 0 to 31. A collider without an owner is refused.
        return owner && ((static_cast<unsigned>(filter.layerMask) >> owner->get_layer()) & 1u) != 0;
    }

    // How far a query from `origin` may reach before it has left the box around every collider: Bullet
    // needs a finite end, and a far end beyond the scene would cost precision.
    float Reach(const Vector3& origin) {
        btVector3 lo, hi;
        broadphase.getBroadphaseAabb(lo, hi);
        Vector3 worldMin = Vec(lo), worldMax = Vec(hi);
        // Takes the larger distance from zero on each axis. Adding the origin's absolute
        // coordinates bounds how far any point of the box can lie from the origin; doubling it and
        // adding 1 leaves slack. With a box from -2 to 3 on x alone and an origin at x = 1, the
        // sum is 4 and the reach is 9.
        Vector3 extent =
            Vector3::Max(Vector3(std::abs(worldMin.x), std::abs(worldMin.y), std::abs(worldMin.z)),
                         Vector3(std::abs(worldMax.x), std::abs(worldMax.y), std::abs(worldMax.z)));
        return (extent + Vector3(std::abs(origin.x), std::abs(origin.y), std::abs(origin.z)))
                       .get_magnitude() *
                   2.0f +
               1.0f;
    }

    // The entry brought up to date, when its collider has a shape in the world.
    Entry* Placed(const Collider& collider) {
        auto it = entries.find(&collider);
        if (it == entries.end())
            return nullptr;
        // Updating comes before the test, because the update itself may add the object to the
        // world or take it out.
        Update(*it->second, false);
        return it->second->inWorld && it->second->shape ? it->second.get() : nullptr;
    }

    // Where the entry's shape sits with its object at `position` and `rotation`, the object's scale kept.
    static btTransform PoseAt(const Entry& e, const Vector3& position, const Quaternion& rotation) {
        // The centre is in the object's local space, so it is scaled, then rotated, then moved.
        // With centre (1,0,0), scale 2, no rotation and position (10,0,0), the shape sits at
        // (12,0,0). The rotation is normalised first since Bullet expects a unit quaternion.
        Vector3 scale = e.transform ? e.transform->get_lossyScale() : Vector3::get_one();
        Quaternion q = rotation.get_normalized();
        Vector3 origin = position + q * Vector3::Scale(e.center, scale);
        return btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(origin));
    }
    void Detach(Entry& e) {
        // The flag makes a second call harmless. It also has to be cleared here, since Update
        // decides from it whether to add the object again.
        if (e.inWorld) {
            world.removeCollisionObject(e.object.get());
            e.inWorld = false;
        }
    }
};

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    // The listener captures nothing and finds the world through Get when a pose goes stale, so
    // this single world receives the reports for all transforms.
    Transform::SetPoseListener([](const Transform& transform) { Get().impl_->OnPoseStale(transform); });
}

PhysicsWorld::~PhysicsWorld() {
    // The listener goes first so that no report arrives while the world is being torn down. The
    // objects are then detached, because the entries are destroyed before Bullet's world, whose
    // destructor still walks the objects registered with it.
    Transform::SetPoseListener(nullptr);
    for (auto& [collider, entry] : impl_->entries)
        impl_->Detach(*entry);
}

void PhysicsWorld::Impl::OnPoseStale(const Transform& transform) {
    auto it = byTransform.find(&transform);
    if (it == byTransform.end())
        return;
    // Several colliders can share one transform, so each is queued. The flag keeps a transform
    // that moves many times between two syncs from queueing the same entry again. Nothing is
    // recomputed here; that waits for Update.
    for (Entry* e : it->second) {
        if (!e->moved) {
            e->moved = true;
            moved.push_back(e->collider);
        }
    }
}

// Files the entry under the transform it now follows; the transform is only a key here, never read, so a
// transform already gone is let go of safely.
void PhysicsWorld::Impl::Follow(Entry& e, const Transform* transform) {
    if (e.transform == transform)
        return;
    if (e.transform) {
        auto it = byTransform.find(e.transform);
        if (it != byTransform.end()) {
            // The emptied list is removed along with its key. A leftover key would be an address
            // that a later transform could reuse.
            std::erase(it->second, &e);
            if (it->second.empty())
                byTransform.erase(it);
        }
    }
    e.transform = transform;
    if (transform) {
        byTransform[transform].push_back(&e);
        // The map holds const pointers because it does not change transforms; the cast is there
        // for this one call, made each time the entry takes up a new transform.
        const_cast<Transform*>(transform)->WatchPose();
    }
}

void PhysicsWorld::Add(Collider& collider) {
    // Looking up the slot also creates it, and an already filled slot means the collider was added
    // before, so adding twice does nothing.
    auto& slot = impl_->entries[&collider];
    if (slot)
        return;
    slot = std::make_unique<Impl::Entry>();
    slot->collider = &collider;
    // The collider must already be owned by a shared_ptr, otherwise shared_from_this throws. Add
    // can therefore not be called from a collider's constructor.
    auto handle = std::static_pointer_cast<Collider>(collider.shared_from_this());
    slot->handle = handle;
    slot->object = std::make_unique<btCollisionObject>();
    // The way back from Bullet: query callbacks receive a collision object and read the entry from
    // this pointer.
    slot->object->setUserPointer(slot.get());
    slot->isMesh = dynamic_cast<const MeshCollider*>(&collider) != nullptr;
    if (slot->isMesh)
        impl_->meshEntries.insert(slot.get());
    impl_->byId[collider.GetInstanceID()] = handle;
    // The forced update files the entry under its transform and builds the first shape, whatever
    // the stored versions and pose say.
    impl_->Update(*slot, true);
    if (impl_->hook < 0)
        impl_->hook = PlayerLoop::AddHook(PlayerLoop::Phase::FixedStep, [] { PhysicsWorld::Get().Sync(); });
}

void PhysicsWorld::Remove(Collider& collider) {
    auto it = impl_->entries.find(&collider);
    if (it == impl_->entries.end())
        return;
    // The order matters: the object leaves Bullet's world, then the raw entry pointers leave
    // byTransform and meshEntries, and just then is the entry freed. Its place in the moved queue
    // may stay, because Sync looks colliders up by address and skips those it does not find or
    // whose flag is clear.
    impl_->Detach(*it->second);
    impl_->Follow(*it->second, nullptr);
    impl_->meshEntries.erase(it->second.get());
    impl_->entries.erase(it);
    impl_->byId.erase(collider.GetInstanceID());
    std::erase(impl_->changed, &collider);
    // With no collider left the world leaves the frame (the engine's reset leaves it so too).
    if (impl_->entries.empty() && impl_->hook >= 0) {
        PlayerLoop::RemoveHook(impl_->hook);
        impl_->hook = -1;
    }
}

// Just queues the collider; the work happens in SyncChanged or Sync. Marking it twice costs
// little, since the second update finds matching versions and returns early. Colliders that were
// not added are ignored.
void PhysicsWorld::MarkChanged(const Collider& collider) {
    if (impl_->entries.contains(&collider))
        impl_->changed.push_back(&collider);
}

void PhysicsWorld::SyncChanged() {
    // The queue is taken over before the loop, so a collider marked during an update lands in the
    // fresh queue instead of disturbing the iteration. The clear puts the moved-from vector into a
    // known state.
    auto changed = std::move(impl_->changed);
    impl_->changed.clear();
    for (const Collider* collider : changed) {
        if (auto it = impl_->entries.find(collider); it != impl_->entries.end())
            impl_->Update(*it->second, false);
    }
}

// Returns null for an id that is unknown, for a collider already freed and for one the engine has
// destroyed while someone still holds a pointer to it.
std::shared_ptr<Collider> PhysicsWorld::FindCollider(int instanceId) const {
    auto it = impl_->byId.find(instanceId);
    if (it == impl_->byId.end())
        return nullptr;
    auto collider = it->second.lock();
    return Object::IsAlive(collider) ? collider : nullptr;
}

// Builds the Bullet shape from the collider's properties and its object's scale. It leaves the
// object out of the world, and Update puts it back once it is placed. If no shape can be built,
// e.shape stays null and Update stops there.
void PhysicsWorld::Impl::Rebuild(Entry& e) {
    // The object must leave the world before its old shape is freed, because Bullet would still
    // reach that shape through it. The shape goes before the triangle array it reads from.
    Detach(e);
    e.shape.reset();
    e.triangles.reset();
    const Collider& c = *e.collider;
    Vector3 s = c.get_transform()->get_lossyScale();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        // Absolute values keep mirrored scales valid: size (2,1,1) with scale (-3,1,1) gives half
        // extents (3, 0.5, 0.5).
        Vector3 half = Vector3::Scale(box->get_size(), s) * 0.5f;
        auto shape =
            std::make_unique<btBoxShape>(btVector3(std::abs(half.x), std::abs(half.y), std::abs(half.z)));
        // Bullet rounds a box's edges by its margin; queries alone need no margin, and without it the corners
        // stay sharp.
        shape->setMargin(0);
        e.shape = std::move(shape);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere cannot be stretched, so the largest axis scale applies to all of it. Radius 0.5
        // with scale (1,-3,2) becomes 1.5.
        float scale = std::max(MaxAbs(s.x, s.y), std::abs(s.z));
        e.shape = std::make_unique<btSphereShape>(std::abs(sphere->get_radius()) * scale);
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        // The direction indexes the scale vector and so has to be 0, 1 or 2. The other two axes
        // follow by wrapping around: for axis 2 they are 0 and 1.
        int axis = capsule->get_direction();
        float along = std::abs(s[axis]);
        float across = MaxAbs(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        float radius = std::abs(capsule->get_radius()) * across;
        // The collider's height includes the caps, while Bullet wants the cylinder alone. Along y
        // with radius 0.5, height 2 and scale (2,3,1), the radius becomes 1 and the cylinder 2 * 3
        // - 2 * 1 = 4. When the caps use up the whole height, the clamp to zero leaves a sphere.
        float cylinder = std::max(0.0f, std::abs(capsule->get_height()) * along - 2 * radius);
        if (axis == 0)
            e.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (axis == 2)
            e.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        else
            e.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
    } else if (auto* meshCollider = dynamic_cast<const MeshCollider*>(&c)) {
        const auto& mesh = meshCollider->get_sharedMesh();
        // The mesh and its version are recorded before the return on an empty mesh below, so
        // triangles added later still show up as a version change. Without a mesh, it takes a
        // change of the collider's own shape version to bring the entry back here.
        e.mesh = Object::IsAlive(mesh) ? mesh.get() : nullptr;
        e.meshVersion = e.mesh ? e.mesh->Version() : 0;
        e.vertices.clear();
        e.indices = e.mesh ? e.mesh->get_triangles() : std::vector<int>{};
        e.uv = e.mesh ? e.mesh->get_uv() : std::vector<Vector2>{};
        if (e.mesh) {
            // Flattened to three floats per vertex, unscaled. Scale is applied through the shape's
            // local scaling, so corner lookups elsewhere must apply the transform themselves.
            for (const auto& v : e.mesh->get_vertices()) {
                e.vertices.push_back(v.x);
                e.vertices.push_back(v.y);
                e.vertices.push_back(v.z);
            }
        }
        if (e.indices.empty())
            return;
        if (meshCollider->get_convex()) {
            auto hull = std::make_unique<btConvexHullShape>();
            // Going through the indices takes in just the vertices that triangles use, with shared
            // ones added more than once. Passing false puts off the bounds computation, which is
            // then done once after the loop.
            for (int index : e.indices) {
                const float* v = &e.vertices[static_cast<size_t>(index) * 3];
                hull->addPoint(btVector3(v[0], v[1], v[2]), false);
            }
            hull->recalcLocalAabb();
            hull->setMargin(0);
            hull->setLocalScaling(Bt(s));
            e.shape = std::move(hull);
        } else {
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(e.indices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(e.indices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(e.vertices.size() / 3);
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(e.vertices.data());
            part.m_vertexStride = 3 * sizeof(float);
            // The element types are spelled out to match the int and float buffers, whichever
            // scalar type Bullet is built with.
            part.m_indexType = PHY_INTEGER;
            part.m_vertexType = PHY_FLOAT;
            e.triangles = std::make_unique<btTriangleIndexVertexArray>();
            e.triangles->addIndexedMesh(part, PHY_INTEGER);
            // The shape refers to the triangle array without owning it, so the entry has to keep
            // both. The flag asks for a compressed bounding volume tree.
            auto shape = std::make_unique<btBvhTriangleMeshShape>(e.triangles.get(), true);
            shape->setLocalScaling(Bt(s));
            e.shape = std::move(shape);
        }
    }
    if (!e.shape)
        return;
    e.object->setCollisionShape(e.shape.get());
}

// Brings one entry in line with its collider, doing nothing when pose, shape version, mesh version
// and layer all match what was stored. Every path that refreshes an entry comes through here;
// force skips the comparisons and looks up the transform again.
void PhysicsWorld::Impl::Update(Entry& e, bool force) {
    const Collider& c = *e.collider;
    const GameObject* owner = c.GetOwner();
    if (!owner)
        return;
    if (!e.transform || force)
        Follow(e, owner->get_transform().get());
    // Cleared even when nothing turns out to have changed, so that the next stale report queues
    // the entry again. It also tells Sync that an entry refreshed by a query in the meantime needs
    // no second visit.
    e.moved = false;
    const Transform* transform = e.transform;
    const Matrix4x4& pose = transform->get_localToWorldMatrix();
    // Just a mesh that was alive at the last rebuild is compared, by version number, so the vertex
    // data need not be looked at.
    bool meshChanged = e.isMesh && e.mesh && e.mesh->Version() != e.meshVersion;
    // A bitwise comparison is strict: 0.0 and -0.0 count as different, which costs one extra
    // rebuild. A matrix containing NaN equals its own copy, so it does not force a rebuild at
    // every sync.
    bool poseChanged = force || std::memcmp(&pose, &e.pose, sizeof(Matrix4x4)) != 0;
    bool shapeChanged = force || meshChanged || c.ShapeVersion() != e.shapeVersion;
    if (!poseChanged && !shapeChanged && owner->get_layer() == e.layer)
        return;
    // Scale is baked into the shape, so a change of pose may change the shape too.
    if (shapeChanged || poseChanged) {
        Rebuild(e);
        // The centre is kept apart from the shape because it belongs to the placement. Mesh
        // colliders have none and keep the default value.
        if (auto* box = dynamic_cast<const BoxCollider*>(&c))
            e.center = box->get_center();
        else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c))
            e.center = sphere->get_center();
        else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c))
            e.center = capsule->get_center();
    }
    e.pose = pose;
    e.shapeVersion = c.ShapeVersion();
    e.layer = owner->get_layer();
    if (!e.shape) {
        Detach(e);
        return;
    }
    const Vector3& center = e.center;
    Quaternion q = transform->get_rotation();
    // The centre goes through the full matrix, so scale and parent transforms apply to it. Bullet
    // is given rotation and position only, as the scale is already in the shape.
    btTransform placed(btQuaternion(q.x, q.y, q.z, q.w), Bt(pose.MultiplyPoint3x4(center)));
    e.object->setWorldTransform(placed);
    if (!e.inWorld) {
        // Bullet's own filter groups let everything through. Layers and triggers are judged by the
        // query callbacks, so a change of either needs no new registration.
        world.addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
        e.inWorld = true;
    } else {
        // Reached when the layer alone changed, since a rebuild leaves the object outside the
        // world and takes the branch above.
        world.updateSingleAabb(e.object.get());
    }
}

// Only what can have changed: a collider whose pose went stale, whose own properties changed, or whose
// mesh may have been edited; every other entry already matches its collider.
void PhysicsWorld::Sync() {
    // Swapped out for the same reason as in SyncChanged. A collider can appear twice here if a
    // query refreshed it and it then moved again; the first visit clears its flag and the second
    // is skipped.
    auto moved = std::move(impl_->moved);
    impl_->moved.clear();
    for (const Collider* collider : moved) {
        auto it = impl_->entries.find(collider);
        if (it != impl_->entries.end() && it->second->moved)
            impl_->Update(*it->second, false);
    }
    SyncChanged();
    // All mesh entries are visited at every sync, but one whose mesh is unchanged stops at the
    // version and pose comparisons.
    for (Impl::Entry* e : impl_->meshEntries)
        impl_->Update(*e, false);
}

bool PhysicsWorld::Bounds(const Collider& collider, Vector3& min, Vector3& max) {
    auto it = impl_->entries.find(&collider);
    // A collider outside the world is refused without trying an update, and a second test follows
    // the update because that may have taken it out. On false, min and max are left as they were.
    if (it == impl_->entries.end() || !it->second->inWorld)
        return false;
    impl_->Update(*it->second, false);
    if (!it->second->inWorld)
        return false;
    btVector3 lo, hi;
    it->second->object->getCollisionShape()->getAabb(it->second->object->getWorldTransform(), lo, hi);
    min = Vec(lo);
    max = Vec(hi);
    return true;
}

namespace {

struct Candidate {
    const void* entry;
    RaycastHit hit;
};

} // namespace

std::vector<RaycastHit> PhysicsWorld::Raycast(const Query& query, bool nearestOnly) {
    using Entry = Impl::Entry;
    std::vector<RaycastHit> hits;
    // Written as a negation so that NaN is refused along with zero and negative distances. An
    // infinite distance passes and is cut to the reach below.
    if (impl_->entries.empty() || !(query.maxDistance > 0))
        return hits;

    // An unbounded ray is cut where it leaves the box around every collider: Bullet needs a finite end,
    // and a far end beyond the scene would cost precision.
    btVector3 lo, hi;
    impl_->broadphase.getBroadphaseAabb(lo, hi);
    Vector3 worldMin = Vec(lo), worldMax = Vec(hi);
    float reach = (Vector3::Max(Vector3(std::abs(worldMin.x), std::abs(worldMin.y), std::abs(worldMin.z)),
                                Vector3(std::abs(worldMax.x), std::abs(worldMax.y), std::abs(worldMax.z))) +
                   Vector3(std::abs(query.origin.x), std::abs(query.origin.y), std::abs(query.origin.z)))
                          .get_magnitude() *
                      2.0f +
                  1.0f;
    // Distances are measured in multiples of the direction, so it must have unit length for them
    // to be world distances.
    float length = std::min(query.maxDistance, reach);
    Vector3 startPoint = query.origin + query.direction * START_EPSILON;
    Vector3 endPoint = query.origin + query.direction * length;

    // Bullet calls needsCollision for each object whose bounds the ray may cross, then
    // addSingleResult for the hits on those let through. Round shapes are settled in the first
    // step and the others in the second, so the results gather in two maps that are merged after
    // the test.
    struct Callback : btCollisionWorld::RayResultCallback {
        const Query& query;
        // At most one hit per collider, the nearest, although a ray can cross many triangles of
        // one mesh.
        std::map<const Entry*, RaycastHit> best;
        btVector3 from, to;
        float length;
        bool nearestOnly;

        Callback(const Query& q, const btVector3& f, const btVector3& t, float len, bool nearest)
            : query(q), from(f), to(t), length(len), nearestOnly(nearest) {
            // Triangles facing away from the ray are passed over, so a mesh is hit from its front
            // side.
            m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
        }

        // Spheres and capsules are met exactly here and kept from Bullet's iterative ray test.
        mutable std::map<const Entry*, RaycastHit> exact;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* e = static_cast<const Entry*>(object->getUserPointer());
            if (!Wanted(e))
                return false;
            ExactShapes::Solid solid;
            if (!SolidOf(*object->getCollisionShape(), object->getWorldTransform(), solid) ||
                !ExactShapes::IsRound(solid))
                return true;
            ExactShapes::Hit hit;
            // Returning false afterwards, hit or miss, keeps Bullet from testing the same shape
            // again. The exact ray starts at the query's true origin, without the small offset.
            // The map is mutable because Bullet declares this method const.
            if (ExactShapes::Ray(solid, query.origin, query.direction, length, hit))
                exact.insert_or_assign(e, ExactHit(hit, *e->collider));
            return false;
        }

        bool Wanted(const Entry* e) const {
            if (!e || !Object::IsAlive(e->collider))
                return false;
            // A query aimed at a single collider compares identity and nothing else: neither the
            // trigger flag nor the layer mask applies to it.
            if (query.only)
                return e->collider == query.only;
            if (e->collider->get_isTrigger() && !query.hitTriggers)
                return false;
            // The object's layer as it is now: a layer change counts at once, as in the engine.
            const GameObject* owner = e->collider->GetOwner();
            return owner && ((static_cast<unsigned>(query.layerMask) >> owner->get_layer()) & 1u) != 0;
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // The returned fraction tells Bullet how much of the ray is still of interest, so
            // handing back the current one leaves the search as it was.
            const auto* e = static_cast<const Entry*>(r.m_collisionObject->getUserPointer());
            // A ray that starts inside a shape meets it at once; that is not a hit.
            if (r.m_hitFraction <= 0)
                return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace
                                   ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            btVector3 point = from.lerp(to, r.m_hitFraction);
            RaycastHit hit;
            hit.point = Vec(point);
            hit.normal = Vec(normal.normalized());
            // The fraction runs along the shortened ray, so the start offset is added back. With a
            // length of 10, fraction 0.5 gives 0.00001 + 0.5 * 9.99999 = 5.000005.
            hit.distance = START_EPSILON + static_cast<float>(r.m_hitFraction) * (length - START_EPSILON);
            hit.colliderInstanceID = e->collider->GetInstanceID();
            // Bullet supplies shape info for triangle meshes. A convex hull comes without it, so
            // such a hit carries no triangle data.
            if (r.m_localShapeInfo && !e->indices.empty()) {
                hit.triangleIndex = r.m_localShapeInfo->m_triangleIndex;
                Fill(*e, hit);
            }
            auto [it, added] = best.try_emplace(e, hit);
            if (!added && hit.distance < it->second.distance)
                it->second = hit;
            // The nearest search narrows the ray to this hit; the full search keeps it whole.
            if (nearestOnly)
                m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }

        // Barycentric coordinates and the texture coordinate at the hit, from the triangle's world corners.
        static void Fill(const Entry& e, RaycastHit& hit) {
            // Three indices make a triangle, so triangle 4 starts at index 12. An index out of
            // range ends the method with the hit's point and distance intact.
            size_t t = static_cast<size_t>(hit.triangleIndex) * 3;
            if (t + 2 >= e.indices.size())
                return;
            const Matrix4x4& m = e.pose;
            Vector3 corner[3];
            for (int k = 0; k < 3; ++k) {
                const float* v = &e.vertices[static_cast<size_t>(e.indices[t + static_cast<size_t>(k)]) * 3];
                corner[k] = m.MultiplyPoint3x4({v[0], v[1], v[2]});
            }
            // Solves for the hit as corner 0 plus b1 and b2 times the two edges. With corners
            // (0,0,0), (2,0,0), (0,2,0) and a hit at (0.5,1,0), denom is 16, b1 is 4 * 1 / 16 =
            // 0.25 and b2 is 4 * 2 / 16 = 0.5, giving weights (0.25, 0.25, 0.5).
            Vector3 v0 = corner[1] - corner[0], v1 = corner[2] - corner[0], v2 = hit.point - corner[0];
            float d00 = Vector3::Dot(v0, v0), d01 = Vector3::Dot(v0, v1), d11 = Vector3::Dot(v1, v1);
            float d20 = Vector3::Dot(v2, v0), d21 = Vector3::Dot(v2, v1);
            float denom = d00 * d11 - d01 * d01;
            // Zero means the triangle has no area, and dividing would produce infinities or NaN;
            // the coordinates keep their defaults.
            if (denom == 0)
                return;
            float b1 = (d11 * d20 - d01 * d21) / denom;
            float b2 = (d00 * d21 - d01 * d20) / denom;
            hit.barycentricCoordinate = {1 - b1 - b2, b1, b2};
            // Holds when there is one texture coordinate per vertex, as the vertex buffer has
            // three floats for each. Otherwise the indices could run past the end of uv, and the
            // texture coordinate is left at its default.
            if (e.uv.size() * 3 == e.vertices.size()) {
                const Vector2& a = e.uv[static_cast<size_t>(e.indices[t])];
                const Vector2& b = e.uv[static_cast<size_t>(e.indices[t + 1])];
                const Vector2& c = e.uv[static_cast<size_t>(e.indices[t + 2])];
                hit.textureCoord = a * (1 - b1 - b2) + b * b1 + c * b2;
            }
        }
    };

    Callback callback(query, Bt(startPoint), Bt(endPoint), length, nearestOnly);
    impl_->world.rayTest(Bt(startPoint), Bt(endPoint), callback);
    for (auto& [entry, hit] : callback.best)
        hits.push_back(hit);
    for (auto& [entry, hit] : callback.exact)
        hits.push_back(hit);
    // The maps are ordered by entry address, which varies between runs, so the hits are sorted by
    // distance with ties settled by instance id. Cutting down to one hit has to wait for this,
    // because exact hits do not narrow Bullet's ray and either map may hold the nearest.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance ||
               (a.distance == b.distance && a.colliderInstanceID < b.colliderInstanceID);
    });
    if (nearestOnly && hits.size() > 1)
        hits.resize(1);
    return hits;
}

namespace {

// A query volume as a Bullet shape and its pose.
struct Probe {
    std::unique_ptr<btConvexShape> shape;
    btTransform pose;
};

// Builds the shape a query volume stands for, already placed in the world. Negative sizes count by
// their absolute value, as they do for colliders.
Probe MakeProbe(const PhysicsWorld::Volume& volume) {
    using Kind = PhysicsWorld::Volume::Kind;
    Probe probe;
    probe.pose.setIdentity();
    float radius = std::abs(volume.radius);
    if (volume.kind == Kind::Sphere) {
        probe.shape = std::make_unique<btSphereShape>(radius);
        probe.pose.setOrigin(Bt(volume.a));
    } else if (volume.kind == Kind::Capsule) {
        Vector3 axis = volume.b - volume.a;
        // The two points are the centres of the caps, so their distance is the cylinder length
        // Bullet wants. From (0,0,0) to (0,0,4) the probe has length 4, its centre at (0,0,2) and
        // a turn from y to z. When the points coincide there is no axis to divide out, and the
        // identity rotation stays.
        float length = axis.get_magnitude();
        probe.shape = std::make_unique<btCapsuleShape>(radius, length);
        probe.pose.setOrigin(Bt((volume.a + volume.b) * 0.5f));
        // Bullet's capsule lies along y.
        if (length > 0)
            probe.pose.setRotation(shortestArcQuat(btVector3(0, 1, 0), Bt(axis / length)));
    } else {
        Vector3 h = volume.halfExtents;
        auto box = std::make_unique<btBoxShape>(btVector3(std::abs(h.x), std::abs(h.y), std::abs(h.z)));
        box->setMargin(0);
        probe.shape = std::move(box);
        Quaternion q = volume.orientation.get_normalized();
        probe.pose.setOrigin(Bt(volume.a));
        probe.pose.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    }
    return probe;
}

} // namespace

std::vector<std::shared_ptr<Collider>> PhysicsWorld::Overlap(const Volume& volume, const Filter& filter) {
    using Entry = Impl::Entry;
    std::vector<std::shared_ptr<Collider>> found;
    if (impl_->entries.empty())
        return found;
    Probe probe = MakeProbe(volume);
    // A temporary object that is not added to the world, so it cannot show up in other queries. It
    // borrows the probe's shape, and the probe must outlive the test.
    btCollisionObject query;
    query.setCollisionShape(probe.shape.get());
    query.setWorldTransform(probe.pose);

    struct Callback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* query;
        const Filter& filter;
        std::set<const Entry*> touched;
        Callback(const btCollisionObject* q, const Filter& f) : query(q), filter(f) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return Impl::Accepts(static_cast<const Entry*>(object->getUserPointer()), filter);
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet may pass the query object on either side of a contact, so the other one is
            // picked by comparison. The set folds the many contacts one collider can produce into
            // a single entry.
            const btCollisionObject* other =
                a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
            touched.insert(static_cast<const Entry*>(other->getUserPointer()));
            return 0;
        }
    };
    Callback callback(&query, filter);
    impl_->world.contactTest(&query, callback);
    for (const Entry* e : callback.touched) {
        // Locking the weak handle gives the caller shared ownership, and a collider that has
        // expired or been destroyed is left out.
        if (auto collider = e->handle.lock(); Object::IsAlive(collider))
            found.push_back(std::move(collider));
    }
    // Sorted by instance id because the set is ordered by address, which would make the result
    // differ between runs.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return found;
}

std::vector<RaycastHit> PhysicsWorld::Sweep(const Volume& volume, const Vector3& direction, float maxDistance,
                                            const Filter& filter, bool nearestOnly) {
    using Entry = Impl::Entry;
    std::vector<RaycastHit> hits;
    // A zero direction would not move the volume at all, so it yields no hits, like a distance
    // that is zero, negative or NaN.
    if (impl_->entries.empty() || !(maxDistance > 0) || direction.get_sqrMagnitude() == 0)
        return hits;
    // What the volume overlaps where it starts is not a hit, as a ray from inside a shape reports nothing.
    std::set<const Collider*> inside;
    // The set holds bare addresses that are compared but not dereferenced, so letting the shared
    // pointers go after the loop does no harm.
    for (const auto& collider : Overlap(volume, filter))
        inside.insert(collider.get());

    Probe probe = MakeProbe(volume);
    float length = std::min(maxDistance, impl_->Reach(volume.a));
    btTransform to = probe.pose;
    // Only the origin differs between start and end, so the volume slides without turning.
    to.setOrigin(probe.pose.getOrigin() + Bt(direction * length));

    // Works like the raycast's callback: round colliders are solved exactly in needsCollision and
    // the rest reported by Bullet, in two maps merged afterwards. It keeps references to the
    // filter, the inside set and the direction, so it must not outlive this call.
    struct Callback : btCollisionWorld::ConvexResultCallback {
        const Filter& filter;
        const std::set<const Collider*>& inside;
        float length;
        bool nearestOnly;
        const ExactShapes::Solid* probe;
        const Vector3& direction;
        std::map<const Entry*, RaycastHit> best;
        // The probe meets spheres and capsules exactly here, kept from Bullet's iterative sweep.
        mutable std::map<const Entry*, RaycastHit> exact;
        Callback(const Filter& f, const std::set<const Collider*>& in, float len, bool nearest,
                 const ExactShapes::Solid* p, const Vector3& dir)
            : filter(f), inside(in), length(len), nearestOnly(nearest), probe(p), direction(dir) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* e = static_cast<const Entry*>(object->getUserPointer());
            if (!Impl::Accepts(e, filter) || inside.contains(e->collider))
                return false;
            ExactShapes::Solid solid;
            // The exact path needs both sides in solid form and a round target. Box and mesh
            // colliders go on to Bullet, even when the probe itself is a sphere.
            if (!probe || !SolidOf(*object->getCollisionShape(), object->getWorldTransform(), solid) ||
                !ExactShapes::IsRound(solid))
                return true;
            ExactShapes::Hit hit;
            if (ExactShapes::Sweep(*probe, direction, length, solid, hit))
                exact.insert_or_assign(e, ExactHit(hit, *e->collider));
            return false;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            const auto* e = static_cast<const Entry*>(r.m_hitCollisionObject->getUserPointer());
            if (r.m_hitFraction <= 0)
                return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                        r.m_hitNormalLocal;
            RaycastHit hit;
            hit.point = Vec(r.m_hitPointLocal);
            hit.normal = Vec(normal.normalized());
            // The sweep starts at the volume's own position with no offset, so the fraction scales
            // the length directly: 0.25 of 8 is 2.
            hit.distance = static_cast<float>(r.m_hitFraction) * length;
            hit.colliderInstanceID = e->collider->GetInstanceID();
            // Just the triangle index is recorded for a sweep; barycentric and texture coordinates
            // are filled in by the raycast alone.
            if (r.m_localShapeInfo && !e->indices.empty())
                hit.triangleIndex = r.m_localShapeInfo->m_triangleIndex;
            auto [it, added] = best.try_emplace(e, hit);
            if (!added && hit.distance < it->second.distance)
                it->second = hit;
            if (nearestOnly)
                m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
            return m_closestHitFraction;
        }
    };
    ExactShapes::Solid solid;
    // MakeProbe produces a sphere, a capsule or a box, and SolidOf handles each of them. The flag
    // would matter for a new kind of volume: without a solid form, the callback leaves every
    // collider to Bullet.
    const bool exact = SolidOf(*probe.shape, probe.pose, solid);
    Callback callback(filter, inside, length, nearestOnly, exact ? &solid : nullptr, direction);
    impl_->world.convexSweepTest(probe.shape.get(), probe.pose, to, callback);
    for (auto& [entry, hit] : callback.best)
        hits.push_back(hit);
    for (auto& [entry, hit] : callback.exact)
        hits.push_back(hit);
    // The same order as in Raycast, needed before the cut to one hit for the same reason.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance ||
               (a.distance == b.distance && a.colliderInstanceID < b.colliderInstanceID);
    });
    if (nearestOnly && hits.size() > 1)
        hits.resize(1);
    return hits;
}

// Finds the point of the collider nearest to `point`, with the collider imagined at the given
// position and rotation instead of where its object stands. It returns false for a collider with
// no shape in the world and for a non-convex mesh, and leaves result untouched then.
bool PhysicsWorld::ClosestPoint(const Collider& collider, const Vector3& point, const Vector3& position,
                                const Quaternion& rotation, Vector3& result) {
    Impl::Entry* e = impl_->Placed(collider);
    if (!e || !e->shape->isConvex())
        return false;
    btGjkEpaSolver2::sResults found;
    // The query point is treated as a sphere of radius zero, and the first witness is the matching
    // point on the shape. A point inside or touching the shape has no positive distance and is
    // returned as it is.
    btScalar distance =
        btGjkEpaSolver2::SignedDistance(Bt(point), 0, static_cast<btConvexShape*>(e->shape.get()),
                                        Impl::PoseAt(*e, position, rotation), found);
    result = distance > 0 && found.status == btGjkEpaSolver2::sResults::Separated ? Vec(found.witnesses[0])
                                                                                  : point;
    return true;
}

bool PhysicsWorld::ComputePenetration(const Collider& colliderA, const Vector3& positionA,
                                      const Quaternion& rotationA, const Collider& colliderB,
                                      const Vector3& positionB, const Quaternion& rotationB,
                                      Vector3& direction, float& distance) {
    // The outputs are cleared before the first return, so a false result comes with a zero
    // direction and distance.
    direction = Vector3::get_zero();
    distance = 0;
    Impl::Entry* a = impl_->Placed(colliderA);
    Impl::Entry* b = impl_->Placed(colliderB);
    if (!a || !b)
        return false;
    // The poses come from the caller, so a move can be tried out without touching the transforms.
    // Shape and scale are still those of the colliders.
    const btTransform poseA = Impl::PoseAt(*a, positionA, rotationA);
    const btTransform poseB = Impl::PoseAt(*b, positionB, rotationB);
    ExactShapes::Solid solidA, solidB;
    // Pairs made of boxes, spheres and capsules are solved exactly. One mesh on either side,
    // convex or not, sends the pair to Bullet.
    if (SolidOf(*a->shape, poseA, solidA) && SolidOf(*b->shape, poseB, solidB))
        return ExactShapes::Penetration(solidA, solidB, direction, distance);
    // Meshes: Bullet's contact search.
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(a->shape.get());
    objectA.setWorldTransform(poseA);
    objectB.setCollisionShape(b->shape.get());
    objectB.setWorldTransform(poseB);

    // The deepest contact; Bullet's normal points from the second object of a contact to the first.
    struct Callback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* first;
        btScalar deepest = 0;
        btVector3 normal{0, 0, 0};
        explicit Callback(const btCollisionObject* a) : first(a) {}
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet gives overlap as a negative distance, and deepest starts at zero, so
            // separated or merely touching contacts are not taken.
            if (cp.getDistance() < deepest) {
                deepest = cp.getDistance();
                // Flipped when A is the second object of the contact, so that the direction points
                // the way A has to move to get clear of B.
                normal = a->getCollisionObject() == first ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            }
            return 0;
        }
    };
    Callback callback(&objectA);
    impl_->world.contactPairTest(&objectA, &objectB, callback);
    if (!(callback.deepest < 0) || callback.normal.length2() == 0)
        return false;
    direction = Vec(callback.normal.normalized());
    // The sign is turned around for the caller: a deepest contact of -0.2 is reported as a
    // distance of 0.2 along the direction.
    distance = static_cast<float>(-callback.deepest);
    return true;
}

} // namespace Engine
