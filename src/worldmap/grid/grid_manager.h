#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "worldmap/grid/grid_path.h"

#include <map>
#include <optional>

class SolidObject;
class WorldMapLocation;

/// The walkable ground as a grid of linked nodes, and the named locations on it with those who hold them.
class GridManager : public Component {
public:
    static constexpr std::string_view LOCATION_TAG = "WorldMapLocation";

    struct LocationNode {
        GridNode m_LocationNode;
        /// Empty while the location is free.
        std::string m_EntityID;
    };

    /// Makes one when the scenes have none.
    static GridManager& Instance();
    static bool IsInstanceNull();

    void Describe(Fields& fields) override;

    /// Bakes which nodes are walkable from the solid objects that stand in the scenes now.
    virtual void InitializeFromEditor(float width, float height, Vector2 offset);
    /// Builds nodes, links and locations from the bake. The grid is centred on the origin.
    virtual void Initialize(const Rect& gridRect);
    virtual void Initialize(float width, float height, Vector2 offset);

    [[nodiscard]] bool IsBaked() const { return m_IsGridInitialized; }
    [[nodiscard]] bool IsGridInitialized() const { return m_IsGridInitialized && !m_Grid.empty(); }
    [[nodiscard]] bool IsInitialized() const { return m_IsInitialized; }
    [[nodiscard]] float GridNodeDistance() const { return m_GridDist; }
    /// By column, then by row.
    [[nodiscard]] const std::vector<std::vector<GridNode>>& Grid() const { return m_Grid; }
    [[nodiscard]] const std::map<std::string, LocationNode>& Locations() const { return m_Locations; }

    /// The nodes of a window of at most four by four round the position.
    virtual std::vector<GridNode*> RetrieveNodeList(Vector2 position, bool includeUnavailable);
    virtual GridNode* FindClosestNode(Vector2 position, bool includeUnavailable);

    std::optional<GridPath> FindPath(GridNode& startNode, GridNode& goalNode, std::string destination = {});
    std::optional<GridPath> MoveTo(const std::string& location, GridNode& startNode);
    std::optional<GridPath> GoToGate(const std::string& entityId, GridNode& startNode);
    std::optional<GridPath> GoToMinigameLocation(const std::string& minigameID, GridNode& startNode);
    std::optional<GridPath> GoToRewardLocation(const std::string& rewardName, GridNode& startNode);
    /// The spot stays held even when there is no way to it.
    std::optional<GridPath> GoBackToDanceFloor(const std::string& entityId, GridNode& startNode);

    /// Draws a spot that is free or the entity's own, and holds it. The name is empty when there is none.
    virtual Vector3 GetAvailableDanceFloorSpot(const std::string& entityId, std::string& locationName);
    void SetEntityLocation(const std::string& entityID, const std::string& location);
    void RemoveEntityLocation(const std::string& entityID, const std::string& location);
    /// Zero for an unknown location.
    [[nodiscard]] Vector3 GetLocationPosition(const std::string& locationName) const;

    /// Gives the nodes it blocked, for ReconnectNodes.
    virtual std::vector<Ref<GridNode>> DisconnectNodesForSolidObject(const SolidObject& entity);
    virtual void ReconnectNodes(const std::vector<Ref<GridNode>>& nodes);

protected:
    void OnCreate() override;
    /// Hands the grid on to the next one made for the map, which is opened anew at every visit.
    void OnDestroy() override;

    virtual void MakeConnections();

private:
    /// The baked flags of one column.
    using GridRow = std::vector<bool>;
    using GridList = std::vector<GridRow>;

    [[nodiscard]] Vector2Int CellCount(float width, float height) const;
    [[nodiscard]] Vector2 PositionOf(Vector2Int cell) const;
    [[nodiscard]] bool BakeFits(Vector2Int count) const;
    GridNode* NodeAt(Vector2Int cell);
    std::vector<GridNode*> NodesBetween(Vector2Int first, Vector2Int last);
    void CreateNodes();
    std::vector<GridNode*> RetreiveTouchedNodes(const SolidObject& solid);
    /// The cells whose nodes stand inside the solid's collider.
    std::vector<Vector2Int> TouchedCells(const SolidObject& solid) const;
    /// Takes the grid that the last one left, when it covers the same ground, and brings its nodes and links to the
    /// bake: only the nodes whose solids came, went or moved, and their neighbours, are linked again.
    bool TakeKeptGrid();
    void LinkAfresh(GridNode& node);
    void RetrieveConnection(GridNode& node, Vector2Int step);
    void RetrieveSiblings(GridNode& node);
    void ReconnectNodeConnections(GridNode& node);
    void RemoveNodeConnection(GridNode& node);

    void FindAllLocations();
    /// Each character takes back the place it held when it was saved.
    void OnLocationsInitialized();
    void AddLocation(const WorldMapLocation& marker);
    LocationNode* FindLocation(const std::string& id);
    [[nodiscard]] std::vector<std::string> RetrieveListAvailableDanceFloorSpots(const std::string& entityId) const;

    GridList m_NodeAvailabilities;
    bool m_IsGridInitialized = false;
    float m_GridDist = 50.0f;
    std::vector<std::vector<GridNode>> m_Grid;
    std::map<std::string, LocationNode> m_Locations;
    bool m_IsInitialized = false;
    /// Nodes were blocked or freed by hand since the grid was linked: it is not handed on.
    bool m_IsEdited = false;
    /// The nodes are the last grid's, brought to this bake and not yet given this map's locations.
    bool m_IsGridTaken = false;
    Vector2 m_FirstNodePosition;
    std::vector<std::string> m_DanceFloorLocations = {"DanceFloor_01", "DanceFloor_02", "DanceFloor_03",
                                                      "DanceFloor_04", "DanceFloor_05", "DanceFloor_06"};
};
