#pragma once

#include <vector>

namespace Vellamir::Common {

/// Triangle layouts that several solids share.
namespace Faces {

/// A band between two rings of `ringSize` consecutive vertices, given by their first indices. It faces outward when the
/// rings turn from x to y and `next` lies further along z. With one quad fewer than vertices it stays open.
void AddBand(std::vector<int>& triangles, int ring, int next, int ringSize, int nQuad);

/// A closed prism over the vertices: bottom centre, bottom ring, top centre, top ring. The rings turn from x to z.
std::vector<int> Prism(int ringSize);
/// The same vertices as a slice of cake: the rings don't close, and two faces join their ends to the centres.
std::vector<int> Wedge(int ringSize);

}  // namespace Faces

}  // namespace Vellamir::Common
