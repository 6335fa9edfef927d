// Family names of the art recipes.
#include "garden/PlantArtRecipe.h"

#include <array>
#include <utility>

namespace verdelle {
namespace {

// clang-format off
constexpr std::array<std::pair<PlantFamily, std::string_view>, 14> kNames{{
    {PlantFamily::Rosette, "rosette"},     {PlantFamily::Fern, "fern"},
    {PlantFamily::Cactus, "cactus"},       {PlantFamily::Succulent, "succulent"},
    {PlantFamily::Vine, "vine"},           {PlantFamily::Bonsai, "bonsai"},
    {PlantFamily::Palm, "palm"},           {PlantFamily::Broadleaf, "broadleaf"},
    {PlantFamily::Grass, "grass"},         {PlantFamily::FruitBush, "fruit_bush"},
    {PlantFamily::Vegetable, "vegetable"}, {PlantFamily::Flower, "flower"},
    {PlantFamily::Tulip, "tulip"},         {PlantFamily::Sunflower, "sunflower"},
}};
// clang-format on

}  // namespace

// The match is exact, case included; an empty or unknown name gives null rather than a default
// family.
std::optional<PlantFamily> ParsePlantFamily(std::string_view name) {
  for (const auto& [f, n] : kNames)
    if (n == name) return f;
  return std::nullopt;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view PlantFamilyName(PlantFamily family) {
  for (const auto& [f, n] : kNames)
    if (f == family) return n;
  // Each enumerator has a row in the table, so this is reached only by a number cast from outside
  // the enum. It agrees with the default family of PlantArtRecipe.
  return "broadleaf";
}

}  // namespace verdelle
