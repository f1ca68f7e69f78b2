#pragma once
// The toolkit's elements as assistive technology sees them: roles, names, values,
// texts and actions, served through Qt's accessibility interfaces.

#include <QWidget>

namespace tk {

// Makes Qt ask the toolkit first for the interface of each of its elements (once per
// program) and serves `window`, which holds them, as a window.
void InstallAccessibility(QWidget& window);
// True for the elements of a window that InstallAccessibility serves: other factories
// leave them to the toolkit.
bool IsServed(const QWidget& element);

}  // namespace tk
