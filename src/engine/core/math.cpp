/*
 * Builds and inverts transforms, and finds the bounds of a transformed rectangle.
 */
#include "engine/core/math.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <initializer_list>

namespace pomari {

Matrix Compose(Vec3 position, Vec3 rotation, Vec3 scale) {
    Matrix matrix(1);
    matrix[3] = glm::vec4(position, 1);
    // Each call multiplies on the right, so the step written last is the first to act on a point.
    if (rotation.y != 0) matrix = glm::rotate(matrix, glm::radians(rotation.y), {0, 1, 0});
    if (rotation.x != 0) matrix = glm::rotate(matrix, glm::radians(rotation.x), {1, 0, 0});
    if (rotation.z != 0) matrix = glm::rotate(matrix, glm::radians(rotation.z), {0, 0, 1});
    return glm::scale(matrix, scale);
}

Matrix Inverse(const Matrix& matrix) {
    // Flat things are often given a depth scale of 0, which must not make their plane unreachable.
    Matrix solid = matrix;
    // A z scale of 0 makes this whole column zero, and such a matrix has no inverse.
    if (Vec3(solid[2]) == Vec3(0)) solid[2].z = 1;
    return glm::inverse(solid);
}

Rect Apply(const Matrix& matrix, const Rect& rect) {
    const Vec2 first = Apply(matrix, rect.min);
    Rect bounds{first, first};
    // All four corners count: a quarter turn about z takes (0, 0)-(2, 1) to (-1, 0)-(0, 2).
    for (const Vec2 corner : {rect.At({1, 0}), rect.At({0, 1}), rect.max}) {
        const Vec2 point = Apply(matrix, corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace pomari
