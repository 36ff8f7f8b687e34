/*
 * Turns the map's ground into a grid of linked nodes and finds routes over it to named locations.
 * The work has two stages: InitializeFromEditor marks the cells that solids cover, and Initialize
 * then supplies linked nodes that match those flags and ties the location markers to the free
 * nodes near them. Route requests look a location up by name and pass its node to PathSearch.
 * Solids can block and free nodes later, which changes flags and links in place. When the manager
 * is destroyed, an unedited grid moves into per-application storage, where the next manager can
 * pick it up.
 */
#include "worldmap/grid/grid_manager.h"

#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "worldmap/entities/components/solid_object.h"
#include "worldmap/grid/path_search.h"
#include "worldmap/grid/world_map_location.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr const char* GATE_LOCATION_NAME = "Gate";

// Links are made both ways, so going over the whole grid needs only half of a node's neighbours.
constexpr Vector2Int STEPS_AHEAD[] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
// These are the opposites of STEPS_AHEAD. A single node that is linked again needs both sets to
// reach all eight neighbours.
constexpr Vector2Int STEPS_BEHIND[] = {{-1, 1}, {-1, -1}, {-1, 0}, {0, -1}};

void Link(GridNode& a, GridNode& b) {
    a.AddConnection(b);
    b.AddConnection(a);
}

void Unlink(GridNode* a, GridNode* b) {
    if (a != nullptr && b != nullptr) {
        a->RemoveConnectionNode(*b);
        b->RemoveConnectionNode(*a);
    }
}

Vector2Int Floor(Vector2 v) {
    return {Math::FloorToInt(v.x), Math::FloorToInt(v.y)};
}

/// The linked nodes of the last grid, kept while the map is away: a visit that finds the same ground takes them on
/// instead of making and linking thousands of nodes again. Each node's links to the map's locations are left out.
struct KeptGrid {
    std::vector<std::vector<GridNode>> m_Grid;
    Vector2 m_FirstNodePosition;
    float m_GridDist = 0.0f;
};

} // namespace

GridManager& GridManager::Instance() {
    Ref<GridManager>& instance = PerApp<Ref<GridManager>>::Get();
    // A manager created here has no bake yet, so Initialize refuses to run on it until
    // InitializeFromEditor has been called.
    if (!instance) {
        instance = Scenes::FindComponent<GridManager>();
    }
    if (!instance) {
        instance = &SceneObject::Create("GridManager").AddComponent<GridManager>();
    }
    return *instance;
}

bool GridManager::IsInstanceNull() {
    // Only the registered reference is tested. Unlike Instance, this neither searches the scenes
    // nor creates anything.
    return !PerApp<Ref<GridManager>>::Get();
}

void GridManager::Describe(Fields& fields) {
    Component::Describe(fields);
    // The bake and the settings are listed, but not the nodes, links or locations, which
    // Initialize sets up again. The initialized flag goes with the bake because Initialize stops
    // without it.
    fields.Add("m_NodeAvailabilities", m_NodeAvailabilities);
    fields.Add("m_IsGridInitialized", m_IsGridInitialized);
    fields.Add("m_GridDist", m_GridDist);
    fields.Add("m_DanceFloorLocations", m_DanceFloorLocations);
}

void GridManager::InitializeFromEditor(float width, float height, Vector2 offset) {
    // The origin and the flags must be set before the solids are tested, since TouchedCells works
    // out node positions from the one and its limits from the other.
    m_FirstNodePosition = offset;
    const Vector2Int count = CellCount(width, height);
    m_NodeAvailabilities.assign(count.x, GridRow(count.y, true));
    m_Grid.clear();
    m_IsGridTaken = false;
    for (const SolidObject* solid : Scenes::FindComponents<SolidObject>()) {
        if (!solid->DetectCollisionForGrid()) {
            continue;
        }
        for (const Vector2Int& cell : TouchedCells(*solid)) {
            m_NodeAvailabilities[cell.x][cell.y] = false;
        }
    }
    // The nodes are made when they are linked, unless the last grid is taken on then.
    if (!TakeKeptGrid()) {
        CreateNodes();
    }
    Log::Info("===Grid Initialized===");
    m_IsGridInitialized = true;
}

void GridManager::Initialize(const Rect& gridRect) {
    // Only the size of the rectangle counts, not its position. A width of 1000 puts the left edge
    // at -500, and with a spacing of 50 the nodes then run from -450 to 450.
    Initialize(gridRect.width, gridRect.height, -gridRect.Size() / 2.0f);
}

void GridManager::Initialize(float width, float height, Vector2 offset) {
    if (!m_IsGridInitialized) {
        Log::Error("Could not make grid connections as it was not initialized in editor mode");
        return;
    }
    // The flags are indexed by cell later on, so a size other than the baked one is refused before
    // anything is changed.
    if (const Vector2Int count = CellCount(width, height); !BakeFits(count)) {
        Log::Error("The baked rows do not fit a grid of {} by {} nodes", count.x, count.y);
        return;
    }
    m_FirstNodePosition = offset;
    // The bake may have taken the last grid on already.
    const bool isTaken = m_IsGridTaken && !m_Grid.empty() && m_Grid[0][0].Position() == PositionOf({0, 0});
    m_IsGridTaken = false;
    // A manager that is already initialized gets new nodes, which drops its old location links and
    // any blocking done since the bake. On a taken grid only the locations need clearing, as its
    // links already match the flags.
    if (!m_IsInitialized && (isTaken || TakeKeptGrid())) {
        m_Locations.clear();
    } else {
        CreateNodes();
        MakeConnections();
    }
    m_IsGridTaken = false;
    m_IsEdited = false;
    FindAllLocations();
    m_IsInitialized = true;
}

std::vector<GridNode*> GridManager::RetrieveNodeList(Vector2 position, bool includeUnavailable) {
    const float diagonal = std::numbers::sqrt2_v<float> * m_GridDist;
    const Vector2 fromOrigin = position - m_FirstNodePosition;
    // With a spacing of 50 the diagonal is about 70.7. A position 120 from the origin gives
    // floor(0.98) = 0 to floor(3.81) = 3, so the nodes at 50, 100, 150 and 200 are looked at on
    // that axis.
    std::vector<GridNode*> nodes =
        NodesBetween(Floor((fromOrigin - diagonal) / m_GridDist), Floor((fromOrigin + diagonal) / m_GridDist));
    std::erase_if(nodes, [=](const GridNode* node) { return !includeUnavailable && !node->IsNodeAvailable(); });
    return nodes;
}

GridNode* GridManager::FindClosestNode(Vector2 position, bool includeUnavailable) {
    const std::vector<GridNode*> nodes = RetrieveNodeList(position, includeUnavailable);
    const auto distance = [=](const GridNode* node) { return glm::distance(node->Position(), position); };
    // Only the window round the position is searched, so the result is null when it holds no
    // suitable node, even if there is one further away. The empty case must be caught first,
    // because the minimum of an empty range is undefined.
    return nodes.empty() ? nullptr : std::ranges::min(nodes, {}, distance);
}

std::optional<GridPath> GridManager::FindPath(GridNode& startNode, GridNode& goalNode, std::string destination) {
    std::optional<GridPath> path = PathSearch::FindPath(startNode, goalNode);
    if (path) {
        path->SetDestination(std::move(destination));
    }
    return path;
}

std::optional<GridPath> GridManager::MoveTo(const std::string& location, GridNode& startNode) {
    if (LocationNode* goal = FindLocation(location)) {
        // The path gets an empty destination name here, whereas the methods for the gate,
        // minigames, rewards and dance floor pass the location's name along.
        return FindPath(startNode, goal->m_LocationNode);
    }
    Log::Warning("Character could not move to location : {}, No node has been assigned to this location", location);
    return std::nullopt;
}

std::optional<GridPath> GridManager::GoToGate(const std::string& entityId, GridNode& startNode) {
    if (LocationNode* gate = FindLocation(GATE_LOCATION_NAME)) {
        return FindPath(startNode, gate->m_LocationNode, GATE_LOCATION_NAME);
    }
    Log::Error("{} cannot go to the gate: the map has no location named {}", entityId, GATE_LOCATION_NAME);
    return std::nullopt;
}

std::optional<GridPath> GridManager::GoToMinigameLocation(const std::string& minigameID, GridNode& startNode) {
    if (LocationNode* goal = FindLocation(minigameID)) {
        return FindPath(startNode, goal->m_LocationNode, minigameID);
    }
    Log::Warning("Could not move to minigame named : {} as it is not defined in the location dictionary", minigameID);
    return std::nullopt;
}

std::optional<GridPath> GridManager::GoToRewardLocation(const std::string& rewardName, GridNode& startNode) {
    if (LocationNode* goal = FindLocation(rewardName)) {
        return FindPath(startNode, goal->m_LocationNode, rewardName);
    }
    Log::Warning("Could not move to location named : {} as it is not defined in the location dictionary", rewardName);
    return std::nullopt;
}

std::optional<GridPath> GridManager::GoBackToDanceFloor(const std::string& entityId, GridNode& startNode) {
    std::string spot;
    GetAvailableDanceFloorSpot(entityId, spot);
    // The lookup with at() cannot fail, because a spot is offered only if it is present in
    // m_Locations.
    return spot.empty() ? std::nullopt : FindPath(startNode, m_Locations.at(spot).m_LocationNode, spot);
}

Vector3 GridManager::GetAvailableDanceFloorSpot(const std::string& entityId, std::string& locationName) {
    const std::vector<std::string> spots = RetrieveListAvailableDanceFloorSpots(entityId);
    if (spots.empty()) {
        locationName.clear();
        return Vector3(0.0f);
    }
    locationName = Random::Pick(spots);
    SetEntityLocation(entityId, locationName);
    return GetLocationPosition(locationName);
}

void GridManager::SetEntityLocation(const std::string& entityID, const std::string& location) {
    LocationNode* place = FindLocation(location);
    if (place == nullptr) {
        return;
    }
    if (!place->m_EntityID.empty() && place->m_EntityID != entityID) {
        Log::Warning("the entity named {} already occupies the location named {}, they might overlap",
                     place->m_EntityID, location);
    }
    // The newcomer replaces the former holder despite the warning. Any other location the entity
    // holds is not released here; that takes a call to RemoveEntityLocation.
    place->m_EntityID = entityID;
}

void GridManager::RemoveEntityLocation(const std::string& entityID, const std::string& location) {
    // Only the current holder can free a place. If B has taken over a place from A, a late release
    // by A leaves it with B.
    if (LocationNode* place = FindLocation(location); place != nullptr && place->m_EntityID == entityID) {
        place->m_EntityID.clear();
    }
}

Vector3 GridManager::GetLocationPosition(const std::string& locationName) const {
    const auto found = m_Locations.find(locationName);
    return found == m_Locations.end() ? Vector3(0.0f) : WithZ(found->second.m_LocationNode.Position(), 0.0f);
}

std::vector<Ref<GridNode>> GridManager::DisconnectNodesForSolidObject(const SolidObject& entity) {
    const std::vector<GridNode*> covered = RetreiveTouchedNodes(entity);
    // This keeps the grid from being handed on. TakeKeptGrid links again only round cells whose
    // flag differs from the bake, so it would not notice links that were changed by hand.
    m_IsEdited = true;
    for (GridNode* node : covered) {
        node->SetIsNodeAvailable(false);
        RemoveNodeConnection(*node);
    }
    return {covered.begin(), covered.end()};
}

void GridManager::ReconnectNodes(const std::vector<Ref<GridNode>>& nodes) {
    m_IsEdited = true;
    // Every node is marked free before linking starts, because RetrieveConnection skips a pair
    // when either end is blocked.
    for (const Ref<GridNode>& node : nodes) {
        node->SetIsNodeAvailable(true);
    }
    for (const Ref<GridNode>& node : nodes) {
        ReconnectNodeConnections(*node);
    }
}

void GridManager::OnCreate() {
    PerApp<Ref<GridManager>>::Get() = this;
    // Made now, so that it outlives the grids handed to it as the application ends.
    PerApp<KeptGrid>::Get();
}

void GridManager::OnDestroy() {
    Component::OnDestroy();
    KeptGrid* kept = PerApp<KeptGrid>::Find();
    if (kept == nullptr || !m_IsInitialized || m_IsEdited || m_Grid.empty()) {
        return;
    }
    // The locations go with this map's markers.
    for (auto& [id, location] : m_Locations) {
        for (const GridConnection& link : location.m_LocationNode.GridConnections()) {
            link.ToNode().RemoveConnectionNode(location.m_LocationNode);
        }
        location.m_LocationNode.ClearAllConnections();
    }
    m_Locations.clear();
    // Moving the outer vector leaves the nodes at their addresses, so references between them
    // remain valid.
    kept->m_Grid = std::move(m_Grid);
    kept->m_FirstNodePosition = m_FirstNodePosition;
    kept->m_GridDist = m_GridDist;
    m_Grid.clear();
    m_IsInitialized = false;
}

bool GridManager::TakeKeptGrid() {
    KeptGrid* kept = PerApp<KeptGrid>::Find();
    // The origin and spacing must match exactly, and so must the number of columns and rows.
    // Comparing the column counts before calling front() also guards against an empty bake, since
    // the kept grid is known not to be empty by then.
    if (kept == nullptr || kept->m_Grid.empty() || kept->m_FirstNodePosition != m_FirstNodePosition ||
        kept->m_GridDist != m_GridDist || kept->m_Grid.size() != m_NodeAvailabilities.size() ||
        kept->m_Grid.front().size() != m_NodeAvailabilities.front().size()) {
        return false;
    }
    m_Grid = std::move(kept->m_Grid);
    // A kept grid can be taken only once; clearing it makes the next attempt fail the test above.
    kept->m_Grid.clear();
    m_IsGridTaken = true;
    std::vector<Vector2Int> changed;
    // All flags are brought up to date before any linking, because LinkAfresh reads the flags of
    // the neighbours too.
    for (std::vector<GridNode>& column : m_Grid) {
        for (GridNode& node : column) {
            const bool isAvailable = m_NodeAvailabilities[node.Cell().x][node.Cell().y];
            if (node.IsNodeAvailable() != isAvailable) {
                node.SetIsNodeAvailable(isAvailable);
                changed.push_back(node.Cell());
            }
        }
    }
    // A node's links depend only on it and its eight neighbours being free.
    for (const Vector2Int& cell : changed) {
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                if (GridNode* node = NodeAt(cell + Vector2Int(i, j))) {
                    LinkAfresh(*node);
                }
            }
        }
    }
    return true;
}

void GridManager::LinkAfresh(GridNode& node) {
    // In the order in which linking the whole grid, column by column, gives them, so that routes of equal length
    // are chosen as on a new grid.
    node.ClearAllConnections();
    if (!node.IsNodeAvailable()) {
        return;
    }
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            GridNode* neighbour = NodeAt(node.Cell() + Vector2Int(i, j));
            if (neighbour != nullptr && neighbour != &node && neighbour->IsNodeAvailable()) {
                node.AddConnection(*neighbour);
            }
        }
    }
}

void GridManager::MakeConnections() {
    for (std::vector<GridNode>& column : m_Grid) {
        for (GridNode& node : column) {
            RetrieveSiblings(node);
        }
    }
}

Vector2Int GridManager::CellCount(float width, float height) const {
    // One step is taken off so that the nodes stay inside the far edge: 1000 wide at a spacing of
    // 50 gives 950 / 50 = 19 columns. An area too small for one node gives zero rather than a
    // negative count.
    return glm::max(Floor((Vector2(width, height) - m_GridDist) / m_GridDist), 0);
}

Vector2 GridManager::PositionOf(Vector2Int cell) const {
    // m_FirstNodePosition is the corner of the area, not a node. Cell (0, 0) stands one step in
    // from it on both axes.
    return m_FirstNodePosition + Vector2(cell + 1) * m_GridDist;
}

bool GridManager::BakeFits(Vector2Int count) const {
    return std::ssize(m_NodeAvailabilities) == count.x &&
           std::ranges::all_of(m_NodeAvailabilities, [=](const GridRow& row) { return std::ssize(row) == count.y; });
}

GridNode* GridManager::NodeAt(Vector2Int cell) {
    // The column is checked first, so m_Grid[0] is not touched when the grid is empty. Its length
    // stands for every column, as they are all equally long.
    const bool exists = cell.x >= 0 && cell.x < std::ssize(m_Grid) && cell.y >= 0 && cell.y < std::ssize(m_Grid[0]);
    return exists ? &m_Grid[cell.x][cell.y] : nullptr;
}

std::vector<GridNode*> GridManager::NodesBetween(Vector2Int first, Vector2Int last) {
    std::vector<GridNode*> nodes;
    // Both ends are included and are clipped to the grid, so callers may pass cells that lie
    // outside it.
    for (int i = std::max(first.x, 0); i <= last.x && i < std::ssize(m_Grid); ++i) {
        for (int j = std::max(first.y, 0); j <= last.y && j < std::ssize(m_Grid[i]); ++j) {
            nodes.push_back(&m_Grid[i][j]);
        }
    }
    return nodes;
}

void GridManager::CreateNodes() {
    // The locations go first because they are linked to the nodes about to be replaced. The new
    // nodes have no links until MakeConnections runs.
    m_Locations.clear();
    m_Grid.assign(m_NodeAvailabilities.size(), {});
    for (int i = 0; i < std::ssize(m_Grid); ++i) {
        m_Grid[i].reserve(m_NodeAvailabilities[i].size());
        for (int j = 0; j < std::ssize(m_NodeAvailabilities[i]); ++j) {
            const Vector2Int cell(i, j);
            m_Grid[i].emplace_back(PositionOf(cell), cell).SetIsNodeAvailable(m_NodeAvailabilities[i][j]);
        }
    }
}

std::vector<Vector2Int> GridManager::TouchedCells(const SolidObject& solid) const {
    const auto* shape = solid.GetComponent<Collider2D>();
    if (shape == nullptr || m_NodeAvailabilities.empty()) {
        return {};
    }
    // A node stands one step further out than its cell's number says.
    const Rect bounds = shape->WorldRect();
    // With the origin at 0 and a spacing of 50, bounds from 120 to 210 give 2 - 1 = 1 to 4, the
    // nodes at 100 to 250. The box only narrows the search; the collider itself then decides for
    // each node.
    const Vector2Int first = glm::max(Floor((bounds.Min() - m_FirstNodePosition) / m_GridDist) - 1, 0);
    const Vector2Int last =
        glm::min(Floor((bounds.Max() - m_FirstNodePosition) / m_GridDist),
                 Vector2Int(std::ssize(m_NodeAvailabilities), std::ssize(m_NodeAvailabilities[0])) - 1);
    std::vector<Vector2Int> cells;
    for (int i = first.x; i <= last.x; ++i) {
        for (int j = first.y; j <= last.y; ++j) {
            if (shape->Contains(PositionOf({i, j}))) {
                cells.emplace_back(i, j);
            }
        }
    }
    return cells;
}

std::vector<GridNode*> GridManager::RetreiveTouchedNodes(const SolidObject& solid) {
    const auto* shape = solid.GetComponent<Collider2D>();
    if (shape == nullptr) {
        return {};
    }
    // A node stands one step further out than its cell's number says.
    const Rect bounds = shape->WorldRect();
    // This does the same as TouchedCells but on the live nodes, and NodesBetween does the
    // clipping.
    std::vector<GridNode*> nodes = NodesBetween(Floor((bounds.Min() - m_FirstNodePosition) / m_GridDist) - 1,
                                                Floor((bounds.Max() - m_FirstNodePosition) / m_GridDist));
    std::erase_if(nodes, [=](const GridNode* node) { return !shape->Contains(node->Position()); });
    return nodes;
}

void GridManager::RetrieveConnection(GridNode& node, Vector2Int step) {
    GridNode* neighbour = NodeAt(node.Cell() + step);
    if (neighbour != nullptr && node.IsNodeAvailable() && neighbour->IsNodeAvailable()) {
        Link(node, *neighbour);
    }
}

void GridManager::RetrieveSiblings(GridNode& node) {
    for (const Vector2Int& step : STEPS_AHEAD) {
        RetrieveConnection(node, step);
    }
}

void GridManager::ReconnectNodeConnections(GridNode& node) {
    RetrieveSiblings(node);
    for (const Vector2Int& step : STEPS_BEHIND) {
        RetrieveConnection(node, step);
    }
}

void GridManager::RemoveNodeConnection(GridNode& node) {
    // Routes enter a node through its neighbours' links, so each neighbour has to drop its link to
    // this one.
    for (const GridConnection& link : node.GridConnections()) {
        link.ToNode().RemoveConnectionNode(node);
    }
    // No route may cut the blocked node's corners either.
    for (const int across : {-1, 1}) {
        for (const int up : {-1, 1}) {
            // For a blocked node at (5, 5) this parts (4, 5) and (6, 5) from both (5, 4) and (5,
            // 6), the four diagonals that pass its corners.
            Unlink(NodeAt(node.Cell() + Vector2Int(across, 0)), NodeAt(node.Cell() + Vector2Int(0, up)));
        }
    }
}

void GridManager::FindAllLocations() {
    for (const SceneObject* object : Scenes::FindAllWithTag(LOCATION_TAG)) {
        if (const auto* marker = object->GetComponent<WorldMapLocation>()) {
            AddLocation(*marker);
        }
    }
    // This waits until every marker has been added, so that the locations are in place when the
    // characters are given theirs.
    OnLocationsInitialized();
}

void GridManager::OnLocationsInitialized() {
    if (CharacterManager::IsInstanceNull()) {
        return;
    }
    for (CharacterEntity* character : CharacterManager::Instance().Characters()) {
        std::string location = character->LastSavedLocation();
        if (!location.empty()) {
            character->GetDynamicEntityContext().SetCurrentLocation(std::move(location));
        }
    }
}

void GridManager::AddLocation(const WorldMapLocation& marker) {
    const std::string& id = marker.LocationID();
    // The first marker with a given name wins. One with no free node nearby is not stored either,
    // so later lookups treat its name as unknown.
    if (m_Locations.contains(id)) {
        Log::Warning("Location named : {}has a duplicate. All locations should be unique.", id);
        return;
    }
    const Vector2 position = marker.GetTransform().Position();
    const std::vector<GridNode*> neighbours = RetrieveNodeList(position, false);
    if (neighbours.empty()) {
        Log::Warning("Could not establish connection to location : {}", id);
        return;
    }
    // The node is stored before it is linked, because links must refer to the node in the map and
    // not to the temporary. Entries of a std::map stay put as others are added.
    LocationNode& location = m_Locations.emplace(id, LocationNode{GridNode(position), {}}).first->second;
    for (GridNode* neighbour : neighbours) {
        Link(location.m_LocationNode, *neighbour);
    }
}

GridManager::LocationNode* GridManager::FindLocation(const std::string& id) {
    const auto found = m_Locations.find(id);
    return found == m_Locations.end() ? nullptr : &found->second;
}

std::vector<std::string> GridManager::RetrieveListAvailableDanceFloorSpots(const std::string& entityId) const {
    std::vector<std::string> spots;
    for (const std::string& name : m_DanceFloorLocations) {
        const auto spot = m_Locations.find(name);
        // Names that this map has no location for are passed over. The entity's own spot counts as
        // available, so it may be drawn again.
        if (spot != m_Locations.end() && (spot->second.m_EntityID.empty() || spot->second.m_EntityID == entityId)) {
            spots.push_back(name);
        }
    }
    return spots;
}
